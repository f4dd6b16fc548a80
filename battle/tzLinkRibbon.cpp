/*
 * Stretches the strip between two transforms: Link() stores the target and decides whether to
 * draw, then UpdateRibbon() lays the vertex pairs from the target back toward the source each
 * frame. It rewrites positions, UVs and colours but not triangles, so it relies on those the
 * base's ReCreate() built.
 */
#include "battle/tzLinkRibbon.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Mesh.h"

using engine::Vector3;

void tzLinkRibbon::ReCreate() {
    // The base may name renderObj "tzRibbon" while building, so this name is set after it.
    tzRibbonTrail::ReCreate();
    (renderObj ? renderObj.get() : gameObject())->setName("tzLinkRibbon");
}

void tzLinkRibbon::Link(engine::Transform* targetObj) {
    if (!targetObj) return;
    target = targetObj;
    engine::Transform* from = source ? source.get() : transform();
    bLink = Vector3::Distance(from->position(), targetObj->position()) > 0.00001f;
}

engine::Transform* tzLinkRibbon::GetCameraTrans() {
    if (!mCamerTrans)
        if (engine::GameObject* cam = engine::GameObject::Find("Main Camera")) mCamerTrans = cam->transform();
    return mCamerTrans.get();
}

void tzLinkRibbon::UpdateRibbon(float) {
    if (!bCreated || !bLink || !mMesh) return;
    engine::Transform* to = target.get();
    engine::Transform* from = source ? source.get() : transform();
    if (!to) return;  // the target went away: the strip stays where it was last drawn
    const Vector3 s = from->position();
    const Vector3 t = to->position();
    const float dist = (t - s).magnitude();
    const Vector3 dir = (t - s).normalized();
    Vector3 n;
    if (mOrientType == OrientType::Billboard_Type) {
        engine::Transform* cam = GetCameraTrans();
        const Vector3 forward = cam ? cam->forward() : Vector3::forward();
        // Crossing with dir keeps the normal at right angles to the strip.
        n = Vector3::Cross(Vector3::Cross(forward, Vector3::up()), dir).normalized();
    } else {
        mNormal = mNormal.normalized();
        n = mNormal;
    }
    // Pair 0 sits on the target. With segLength 1 and maxElement 10, a distance of 3.5 puts pairs
    // 0 to 3 at 0, 1, 2 and 3 and the rest together at 3.5, on the source; at 20 only the 10 units
    // nearest the target are covered.
    const float span = std::min(segLength * static_cast<float>(maxElement), dist);
    const Vector3 side = Vector3::Cross(dir, n) * (segWidth * 0.5f);
    for (std::size_t j = 0; j < Pairs(); ++j) {
        const float l = std::min(segLength * static_cast<float>(j), dist);
        const Vector3 centre = t - dir * l;
        const std::size_t a = 2 * j, b = a + 1;
        elemPosPool[a] = centre + side - s;
        elemPosPool[b] = centre - side - s;
        const float u = span > 0 ? 1 - l / span : 1;
        elemUVPool[a] = {u, 1};
        elemUVPool[b] = {u, 0};
    }
    mMesh->SetVertices(elemPosPool);
    mMesh->SetUVs(elemUVPool);
    mMesh->SetColors(elemColorPool);
}
