#include "battle/tzDragRibbon.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"

using engine::Vector3;

void tzDragRibbon::ReCreate() {
    tzRibbonTrail::ReCreate();
    if (bCreated && mMaxLength <= 0) {
        engine::Log::Error("the ribbon length must be more than 0!");
        bCreated = false;
        if (mMesh) mMesh->Clear();
    }
    engine::GameObject* go = renderObj ? renderObj.get() : gameObject();
    go->setName("tzDragRibbon");
    engine::Transform* bind = go->transform()->Find("BindObj");
    if (!bind) {
        engine::GameObject* made = engine::GameObject::Create("BindObj");
        made->transform()->SetParent(go->transform(), false);
        bind = made->transform();
    }
    mBindTM = bind;
    if (mDir.sqrMagnitude() > 1e-12f) bind->setRotation(engine::Quaternion::LookRotation(mDir));
}

void tzDragRibbon::Link(engine::Transform* sourceObj) {
    if (!sourceObj) return;
    mSourceTM = sourceObj;
    lastSource_ = sourceObj->position();
    mEnable = true;
}

void tzDragRibbon::ForeceBack() {
    if (mEnable) mForceBack = true;
}

void tzDragRibbon::UpdateRibbon(float dt) {
    if (!bCreated || !mEnable || !mMesh) return;
    const engine::Camera* cam = engine::Camera::main();
    mMesh->bounds = engine::Bounds{cam ? cam->transform()->position() : Vector3::zero(), Vector3{500, 500, 500}};
    if (engine::Transform* s = mSourceTM.get()) lastSource_ = s->position();
    else mForceBack = true;
    const Vector3 p = lastSource_;
    if (mIsAdvance) mCurLength += mSpeed1 * dt;
    else mCurLength -= mSpeed2 * dt;
    if (mForceBack || mCurLength >= mMaxLength) mIsAdvance = false;
    if (mCurLength <= 0) {
        mCurLength = 0;
        mEnable = false;
        mForceBack = false;
        mIsAdvance = true;
        (renderObj ? renderObj.get() : gameObject())->SetActive(false);
        return;
    }
    const Vector3 tip = p + mDir * mCurLength;
    if (engine::Transform* bind = mBindTM.get()) bind->setPosition(tip);
    const Vector3 side = Vector3::Cross(mDir, mNormal) * (segWidth * 0.5f);
    const float shown = std::min(mCurLength, mMaxLength);
    for (std::size_t j = 0; j < Pairs(); ++j) {
        const float l = std::min(segLength * static_cast<float>(j), mCurLength);
        const Vector3 centre = tip - mDir * l;
        const std::size_t a = 2 * j, b = a + 1;
        elemPosPool[a] = centre + side;
        elemPosPool[b] = centre - side;
        const float u = U(l, shown);
        elemUVPool[a] = {u, 1};
        elemUVPool[b] = {u, 0};
    }
    mMesh->SetVertices(elemPosPool);
    mMesh->SetUVs(elemUVPool);
}
