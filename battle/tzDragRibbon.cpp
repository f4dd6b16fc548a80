/*
 * Keeps one length, mCurLength, that grows and shrinks over time, and rebuilds the strip's
 * vertices from it each frame. ReCreate must have made the vertex pool and Link must have enabled
 * the ribbon before UpdateRibbon does anything. When the length is back at zero, the ribbon resets
 * its flags and deactivates its object.
 */
#include "battle/tzDragRibbon.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

void tzDragRibbon::Start() { ReCreate(); }

void tzDragRibbon::ReCreate() {
    if (maxElement <= 0) {
        engine::Log::Error("the ribbon max element must be more than 0!");
        return;
    }
    if (maxElement > kMaxElements) {
        engine::Log::Error("the ribbon max element " + std::to_string(maxElement) + " is more than " +
                           std::to_string(kMaxElements) + "; the ribbon keeps " + std::to_string(kMaxElements));
        maxElement = kMaxElements;
    }
    gameObject()->setName("tzDragRibbon");
    // Two vertices per element plus a pair for the tip: 10 elements give 22. The count is widened
    // before the multiplication.
    elemPosPool.assign(2 * static_cast<std::size_t>(maxElement) + 2, engine::Vector3{});
    // An existing child is reused, so calling ReCreate again adds no second one.
    engine::Transform* bind = transform()->Find("BindObj");
    if (!bind) {
        engine::GameObject* go = engine::GameObject::Create("BindObj");
        go->transform()->SetParent(transform(), false);
        bind = go->transform();
    }
    mBindTM = bind;
    // A zero direction has no rotation to look along.
    if (mDir.sqrMagnitude() > 1e-12f) bind->setRotation(engine::Quaternion::LookRotation(mDir));
    bCreated = true;
}

void tzDragRibbon::Link(engine::Transform* sourceObj) {
    if (!sourceObj) return;
    mSourceTM = sourceObj;
    mEnable = true;
}

void tzDragRibbon::ForeceBack() {
    // Ignored while idle; a flag left set would turn the next growth back at once.
    if (mEnable) mForceBack = true;
}

void tzDragRibbon::Update() { UpdateRibbon(engine::Time::deltaTime()); }

void tzDragRibbon::UpdateRibbon(float dt) {
    if (!bCreated || !mEnable) return;
    engine::Transform* source = mSourceTM.get();
    // If the source is gone, the ribbon goes on from its own position.
    const engine::Vector3 p = source ? source->position() : transform()->position();
    if (mIsAdvance) mCurLength += mSpeed1 * dt;
    else mCurLength -= mSpeed2 * dt;
    if (mForceBack || mCurLength >= mMaxLength) mIsAdvance = false;
    if (mCurLength <= 0) {
        mCurLength = 0;
        mEnable = false;
        mForceBack = false;
        // Made ready to grow again, but Link does not activate the object; its caller has to.
        mIsAdvance = true;
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 tip = p + mDir * mCurLength;
    if (engine::Transform* bind = mBindTM.get()) bind->setPosition(tip);
    const engine::Vector3 side = engine::Vector3::Cross(mDir, mNormal) * (segWidth * 0.5f);
    // One pair per element and one for the tip, as many as ReCreate made room for.
    for (std::size_t j = 0; j < elemPosPool.size() / 2; ++j) {
        // With a segment length of 1 and a current length of 3.5, pairs 0 to 3 lie 0, 1, 2 and 3
        // behind the tip and all later ones 3.5, collapsed at the source.
        const float l = std::min(segLength * static_cast<float>(j), mCurLength);
        const engine::Vector3 centre = tip - mDir * l;
        elemPosPool[2 * j] = centre + side;
        elemPosPool[2 * j + 1] = centre - side;
    }
}
