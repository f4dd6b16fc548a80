/*
 * Waits for a countdown notice on map 1002, loads a tip under the UI camera and destroys it when
 * the battle clock reaches timeLimit or BattleLeft is called. subscribed_ keeps the two listeners
 * added and removed as a pair, while a set objTip means a tip is still to be destroyed.
 */
#include "tutorial/tips/IGuideMidMatchTip.h"

#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameTimeData.h"
#include "core/LoadUiResource.h"
#include "engine/ui/UICamera.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GuideDate {

namespace {
float BattleClockSeconds() { return static_cast<float>(GameTimeData::Instance().gametTime.count()); }
}  // namespace

void IGuideMidMatchTip::RegisterListerner() {
    // A repeated call while still waiting is ignored; otherwise both handlers would be registered
    // twice.
    if (Model::GameUserModel::Instance().GameMapID != 1002 || subscribed_) return;
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleTimeDownEnter,
                             Callback<std::int64_t>(this, &IGuideMidMatchTip::OnBattleDelay));
    EventCenter::AddListener(EGameEvent::eGameEent_ScenseChange, Callback<>(this, &IGuideMidMatchTip::OnScenseChange));
    subscribed_ = true;
}

void IGuideMidMatchTip::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleTimeDownEnter,
                                Callback<std::int64_t>(this, &IGuideMidMatchTip::OnBattleDelay));
    EventCenter::RemoveListener(EGameEvent::eGameEent_ScenseChange,
                                Callback<>(this, &IGuideMidMatchTip::OnScenseChange));
}

void IGuideMidMatchTip::OnBattleDelay(std::int64_t /*seconds*/) {
    // Only the first countdown notice of a battle counts.
    Unsubscribe();
    // A first notice at 7 s shows nothing, since the next OnUpdate would remove the tip at once.
    if (BattleClockSeconds() >= timeLimit) return;
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    if (!cam) return;
    objTip = LoadUiResource::LoadRes(cam->transform(), path);
}

void IGuideMidMatchTip::OnScenseChange() { BattleLeft(); }

// The first countdown notice also drops the scene-change listener, so a tip already shown is
// removed here only by a direct call.
void IGuideMidMatchTip::BattleLeft() {
    Unsubscribe();
    if (objTip) LoadUiResource::DestroyLoad(path);
    objTip = nullptr;
}

void IGuideMidMatchTip::OnUpdate() {
    if (!objTip || BattleClockSeconds() < timeLimit) return;
    LoadUiResource::DestroyLoad(path);
    objTip = nullptr;
}

}  // namespace Vantrel::GuideDate
