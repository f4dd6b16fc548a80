/*
 * Leads the hero to the destination in a table row and finishes when the hero is near it.
 * EnterTask copies the row, takes the local player and places the marker; ExcuseTask then measures
 * the distance on each call and lengthens or shortens the row of arrows to match. ClearTask and
 * the destructor both go through DestroyObjects, which takes down marker and arrows.
 */
#include "tutorial/steps/GuidePathTask.h"

#include <cmath>
#include <limits>

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/LoadUiResource.h"
#include "engine/Runtime.h"

namespace Vantrel::GuideDate {

GuidePathTask::~GuidePathTask() { DestroyObjects(); }

void GuidePathTask::EnterTask() {
    const GuidePathInfo* row = ConfigReader::GuidePathInfoDict().Find(mTaskId);
    if (!row) {
        FinishTask();
        return;
    }
    mPathInfo = *row;
    if (GameEntity::PlayerManager::Instance) mPlayer = GameEntity::PlayerManager::Instance->LocalPlayer;
    engine::GameObject* marker = LoadUiResource::AddChildObject(nullptr, arrowPath);
    if (marker) {
        const engine::Vector3 p = mPathInfo->mDesPos;
        marker->transform()->setPosition({p.x, p.y + arrowHeight, p.z});
        marker->transform()->setLocalScale(targetScale);
        objTargetArrow = marker;
    }
}

void GuidePathTask::ExcuseTask() {
    if (!mPathInfo) return;
    auto player = mPlayer.lock();
    engine::GameObject* model = player ? player->realObject.get() : nullptr;
    if (!model) return;
    const engine::Vector3 heroPos = model->transform()->position();
    // The hero's own height is used, so the distance is measured on the ground plane and the
    // arrows lie level with the hero.
    desPos = {mPathInfo->mDesPos.x, heroPos.y, mPathInfo->mDesPos.z};
    const engine::Vector3 toHero = heroPos - desPos;
    const float d = toHero.magnitude();
    if (d < mPathInfo->mDistance) {
        FinishTask();
        return;
    }
    mDirectionToDes = d > 0 ? toHero * (1.0f / d) : engine::Vector3::zero();
    // A distance from a table may be anything: the count is bounded before it is converted.
    const float wanted = std::floor(d / arrowSpacing);
    // A distance of 12 gives floor(12 / 2.5) = 4 arrows, at 0, 2.5, 5 and 7.5 from the
    // destination; a NaN fails the test and ends at 1000.
    const std::size_t count = wanted < 1000.0f ? static_cast<std::size_t>(wanted) : 1000;
    while (mArrowList.size() < count) {
        engine::GameObject* arrow = LoadUiResource::AddChildObject(nullptr, arrowPrefab);
        if (!arrow) break;
        mArrowList.emplace_back(arrow);
    }
    while (mArrowList.size() > count) {
        if (engine::GameObject* arrow = mArrowList.back().get()) engine::Destroy(arrow);
        mArrowList.pop_back();
    }
    for (std::size_t i = 0; i < mArrowList.size(); ++i) {
        engine::GameObject* arrow = mArrowList[i].get();
        if (!arrow) continue;
        arrow->transform()->setPosition(desPos + mDirectionToDes * (arrowSpacing * static_cast<float>(i)));
        // mDirectionToDes runs from the destination to the hero, so the arrows look against it to
        // point at the destination; a zero direction gives no rotation.
        if (d > 0) arrow->transform()->setRotation(engine::Quaternion::LookRotation(mDirectionToDes * -1.0f));
    }
}

void GuidePathTask::ClearTask() {
    isFinish = true;
    DestroyObjects();
    mPathInfo.reset();
}

void GuidePathTask::DestroyObjects() {
    for (auto& arrow : mArrowList)
        if (engine::GameObject* go = arrow.get()) engine::Destroy(go);
    mArrowList.clear();
    if (engine::GameObject* go = objTargetArrow.get()) engine::Destroy(go);
    objTargetArrow.reset();
}

}  // namespace Vantrel::GuideDate
