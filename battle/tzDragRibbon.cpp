#include "battle/tzDragRibbon.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

void tzDragRibbon::Start() { ReCreate(); }

void tzDragRibbon::ReCreate() {
    if (maxElement <= 0) {
        engine::Log::Error("the ribbon max element must be more than 0!");
        return;
    }
    gameObject()->setName("tzDragRibbon");
    elemPosPool.assign(static_cast<std::size_t>(2 * maxElement + 2), engine::Vector3{});
    engine::Transform* bind = transform()->Find("BindObj");
    if (!bind) {
        engine::GameObject* go = engine::GameObject::Create("BindObj");
        go->transform()->SetParent(transform(), false);
        bind = go->transform();
    }
    mBindTM = bind;
    if (mDir.sqrMagnitude() > 1e-12f) bind->setRotation(engine::Quaternion::LookRotation(mDir));
    bCreated = true;
}

void tzDragRibbon::Link(engine::Transform* sourceObj) {
    if (!sourceObj) return;
    mSourceTM = sourceObj;
    mEnable = true;
}

void tzDragRibbon::ForeceBack() {
    if (mEnable) mForceBack = true;
}

void tzDragRibbon::Update() { UpdateRibbon(engine::Time::deltaTime()); }

void tzDragRibbon::UpdateRibbon(float dt) {
    if (!bCreated || !mEnable) return;
    engine::Transform* source = mSourceTM.get();
    const engine::Vector3 p = source ? source->position() : transform()->position();
    if (mIsAdvance) mCurLength += mSpeed1 * dt;
    else mCurLength -= mSpeed2 * dt;
    if (mForceBack || mCurLength >= mMaxLength) mIsAdvance = false;
    if (mCurLength <= 0) {
        mCurLength = 0;
        mEnable = false;
        mForceBack = false;
        mIsAdvance = true;
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 tip = p + mDir * mCurLength;
    if (engine::Transform* bind = mBindTM.get()) bind->setPosition(tip);
    const engine::Vector3 side = engine::Vector3::Cross(mDir, mNormal) * (segWidth * 0.5f);
    for (int j = 0; j <= maxElement; ++j) {
        const float l = std::min(segLength * static_cast<float>(j), mCurLength);
        const engine::Vector3 centre = tip - mDir * l;
        elemPosPool[static_cast<std::size_t>(2 * j)] = centre + side;
        elemPosPool[static_cast<std::size_t>(2 * j + 1)] = centre - side;
    }
}
