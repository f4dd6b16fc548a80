/*
 * Turns battle notices into the start and end events of the help tips. The listening base adds a
 * check's handler on entering and drops it at the end; in between the handler judges each notice
 * and calls SendStart or SendEnd, which hand the parent tip's table row to SecondaryGuideManager.
 * Adding and dropping must name the same event and method, or the handler stays registered.
 */
#include "tutorial/tips/SecondaryTaskCheck.h"

#include "core/EventCenter.h"
#include "tutorial/tips/SecondaryGuideManager.h"
#include "tutorial/tips/SecondaryTaskInfo.h"

namespace Vantrel::GuideDate {

namespace {

template <typename... A>
void DropListener(EGameEvent id, const Callback<A...>& handler) {
    // The count is asked first, so dropping a handler when the event has no listeners left does
    // nothing.
    if (EventCenter::ListenerCount(id) != 0) EventCenter::RemoveListener(id, handler);
}

// The "Tag" of a notice; a notice without one counts as false.
bool Tag(const CEvent& evt) {
    const bool* tag = evt.GetParamAs<bool>("Tag");
    return tag && *tag;
}

}  // namespace

// Before OnEnter there is no parent and nothing is sent; a parent without a row is caught by the
// manager.
void SecondaryTaskCheckBase::SendStart() const {
    if (parentInfo) SecondaryGuideManager::Instance().SendTaskStartTag(parentInfo->data);
}

void SecondaryTaskCheckBase::SendEnd() const {
    if (parentInfo) SecondaryGuideManager::Instance().SendTaskEndTag(parentInfo->data);
}

using Notice = Callback<CEvent>;

void SecondaryTaskCpEnoughCheck::AddCheckListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyChangeCp, Notice(this, &SecondaryTaskCpEnoughCheck::TaskTrigger));
}
void SecondaryTaskCpEnoughCheck::RemoveAddListener() {
    DropListener(EGameEvent::eGameEvent_NotifyChangeCp, Notice(this, &SecondaryTaskCpEnoughCheck::TaskTrigger));
}
void SecondaryTaskCpEnoughCheck::TaskTrigger(const CEvent& evt) {
    const int* cp = evt.GetParamAs<int>("Cp");
    // 1499 sends nothing and 1500 sends the start, as does each later notice at or above the goal.
    // Falling below it sends no end.
    if (cp && *cp >= goalCp) SendStart();
}

void SecondaryTaskHpLessCheck::AddCheckListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyHpLessWarning, Notice(this, &SecondaryTaskHpLessCheck::TaskTrigger));
}
void SecondaryTaskHpLessCheck::RemoveAddListener() {
    DropListener(EGameEvent::eGameEvent_NotifyHpLessWarning, Notice(this, &SecondaryTaskHpLessCheck::TaskTrigger));
}
void SecondaryTaskHpLessCheck::TaskTrigger(const CEvent& evt) {
    if (Tag(evt)) SendStart();
    else SendEnd();
}

using Fury = Callback<GameDefine::EFuryState>;
void SecondaryTaskFullFuryCheck::AddCheckListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_FuryStateInfo, Fury(this, &SecondaryTaskFullFuryCheck::TaskTrigger));
}
void SecondaryTaskFullFuryCheck::RemoveAddListener() {
    DropListener(EGameEvent::eGameEvent_FuryStateInfo, Fury(this, &SecondaryTaskFullFuryCheck::TaskTrigger));
}
void SecondaryTaskFullFuryCheck::TaskTrigger(GameDefine::EFuryState state) {
    // The old state is saved because curState is overwritten before the comparison. Two full
    // notices in a row send one start, whereas each notice of another state sends an end, even if
    // no start came before.
    const GameDefine::EFuryState before = curState;
    curState = state;
    if (state == GameDefine::EFuryState::eFuryFullState) {
        if (before != state) SendStart();
    } else {
        SendEnd();
    }
}

void SecondaryTaskOpenShopCheck::AddCheckListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyOpenShop, Notice(this, &SecondaryTaskOpenShopCheck::TaskTrigger));
}
void SecondaryTaskOpenShopCheck::RemoveAddListener() {
    DropListener(EGameEvent::eGameEvent_NotifyOpenShop, Notice(this, &SecondaryTaskOpenShopCheck::TaskTrigger));
}
void SecondaryTaskOpenShopCheck::TaskTrigger(const CEvent& evt) {
    // No earlier state is kept here, so two opening notices in a row send two starts.
    if (Tag(evt)) SendStart();
    else SendEnd();
}

}  // namespace Vantrel::GuideDate
