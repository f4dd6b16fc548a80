/*
 * Runs one help tip of an ordinary battle through waiting, showing and hiding, driven by two
 * events on the bus. InitTaskInfo has to come before OnEnter, because it loads the row that holds
 * the start event and creates the check. A start event trades the start subscription for the end
 * one and builds a display object, whose OnUpdate asks the manager to end the showing once its
 * time is up. The end event hides the display, then either arms the tip again or, after its last
 * showing, reports it finished to the manager.
 */
#include "tutorial/tips/SecondaryTaskInfo.h"

#include <chrono>
#include <cstdint>

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "tutorial/tips/SecondaryGuideManager.h"

namespace Vantrel::GuideDate {

// ---------------------------------------------------------------- a showing

SecondaryTaskEffect::SecondaryTaskEffect(SecondaryTaskInfo* tip) : owner(tip) {
    helpData = tip ? ConfigReader::GetGuideHelpInfo(tip->GetTaskId()) : nullptr;
}

void SecondaryTaskEffect::Show() {
    objParent = SecondaryGuideManager::Instance().CreateParentPrefab();
    if (!objParent) {
        Debugger::LogError("secondary effect ui parent is null");
        return;
    }
    if (helpData && helpData->helpObjPathList) {
        for (const std::string& path : *helpData->helpObjPathList) {
            engine::Transform* t = objParent->transform()->Find(path);
            if (!t) continue;
            t->gameObject()->SetActive(true);
            objList.emplace_back(t->gameObject());
        }
    }
    timeStart = CTools::Now();
    isCheck = true;
}

void SecondaryTaskEffect::Hide() {
    // The reference is tested because an object may have been destroyed since Show collected it.
    for (auto it = objList.rbegin(); it != objList.rend(); ++it)
        if (engine::GameObject* go = it->get()) go->SetActive(false);
    objList.clear();
    isCheck = false;
}

void SecondaryTaskEffect::OnUpdate() {
    if (!isCheck || !helpData || !owner) return;
    const double shown = std::chrono::duration<double>(CTools::Now() - timeStart).count();
    // With a helpShowTime of 5, an update at 4.9 seconds does nothing and one at 5.0 sends the
    // end. Hide clears isCheck, which stops further sends.
    if (shown >= helpData->helpShowTime) SecondaryGuideManager::Instance().SendTaskEndTag(owner->data);
}

// ---------------------------------------------------------------- the tip

SecondaryTaskInfo::~SecondaryTaskInfo() {
    // The bus holds callbacks bound to this object, so both subscriptions must go before its
    // memory does.
    ListenStart(false);
    ListenEnd(false);
    if (curCheckBase) curCheckBase->OnEnd();
}

EGameEvent SecondaryTaskInfo::StartEvent() const { return static_cast<EGameEvent>(data ? data->helpTriggerEvent : 0); }
// A row event of 100 gives the end event 96. The offset is negative, so only the lower bound needs
// a clamp.
EGameEvent SecondaryTaskInfo::EndEvent() const {
    // Widened: a table value near the int range's edge must not overflow.
    const long long end = static_cast<long long>(data ? data->helpTriggerEvent : 0) + endTaskBetween;
    return static_cast<EGameEvent>(static_cast<int>(end < INT32_MIN ? INT32_MIN : end));
}

namespace {
// Subscribes or unsubscribes one handler of the tip; a removal finds nothing to remove when
// the bus no longer holds the event.
void Listen(bool on, bool& listening, EGameEvent& subscribed, EGameEvent id, const Callback<CEvent>& handler) {
    // The id is stored when subscribing and reused for the removal, so the right event is released
    // even if the row has changed since. Repeated calls with the same state change nothing.
    if (on && !listening) {
        subscribed = id;
        EventCenter::AddListener(subscribed, handler);
    } else if (!on && listening && EventCenter::ListenerCount(subscribed) != 0) {
        EventCenter::RemoveListener(subscribed, handler);
    }
    listening = on;
}
}  // namespace

void SecondaryTaskInfo::ListenStart(bool on) {
    Listen(on, listeningStart_, startId_, StartEvent(), Callback<CEvent>(this, &SecondaryTaskInfo::OnEventStart));
}

void SecondaryTaskInfo::ListenEnd(bool on) {
    Listen(on, listeningEnd_, endId_, EndEvent(), Callback<CEvent>(this, &SecondaryTaskInfo::OnEventEnd));
}

void SecondaryTaskInfo::InitTaskInfo(int taskId, int times, int matches) {
    sTaskId = taskId;
    sTimes = times;
    sMathches = matches;
    data = ConfigReader::GetGuideHelpInfo(taskId);
    switch (taskId) {
        case 20001: curCheckBase = std::make_unique<SecondaryTaskCpEnoughCheck>(); break;
        case 20002: curCheckBase = std::make_unique<SecondaryTaskHpLessCheck>(); break;
        case 20003: curCheckBase = std::make_unique<SecondaryTaskFullFuryCheck>(); break;
        case 20004: curCheckBase = std::make_unique<SecondaryTaskOpenShopCheck>(); break;
        // Returning here keeps the null curCheckBase of an unknown id from being used below.
        default: Debugger::LogError("Secondary task not define"); return;
    }
    curCheckBase->OnEnter(this);
}

void SecondaryTaskInfo::OnEnter() {
    if (data) ListenStart(true);
}

void SecondaryTaskInfo::OnEventStart(const CEvent&) {
    if (isFinish || !data) return;
    // The handling below may end this tip's battle; it stays alive until the call returns.
    std::shared_ptr<SecondaryTaskInfo> keep = weak_from_this().lock();
    // Dropped before the display starts, so a start event repeated during a showing is not counted
    // as another one.
    ListenStart(false);
    taskEffect = std::make_unique<SecondaryTaskEffect>(this);
    taskEffect->Show();
    if (sTimes < INT32_MAX) ++sTimes;
    // With helpTimes 3 and sTimes 2, this showing makes it 3 and commits the tip at once, but the
    // tip stays on screen until its end event arrives.
    if (sTimes >= data->helpTimes) {
        isFinish = true;
        OnCommit();
    }
    ListenEnd(true);
}

void SecondaryTaskInfo::OnEventEnd(const CEvent&) {
    std::shared_ptr<SecondaryTaskInfo> keep = weak_from_this().lock();
    ListenEnd(false);
    if (taskEffect) taskEffect->Hide();
    taskEffect.reset();
    if (isFinish) OnEnd();
    else ListenStart(true);
}

void SecondaryTaskInfo::OnCommit() { SecondaryGuideManager::Instance().CommitTask(sTaskId); }

void SecondaryTaskInfo::OnEnd() {
    // The check is not released here, so Clean or the destructor calls its OnEnd once more.
    if (curCheckBase) curCheckBase->OnEnd();
    SecondaryGuideManager::Instance().FinishTask(sTaskId);
}

void SecondaryTaskInfo::Clean() {
    ListenStart(false);
    ListenEnd(false);
    if (taskEffect) taskEffect->Hide();
    taskEffect.reset();
    if (curCheckBase) curCheckBase->OnEnd();
    curCheckBase.reset();
    sTaskId = 0;
    sTimes = 0;
    sMathches = 0;
    data = nullptr;
    isFinish = false;
}

}  // namespace Vantrel::GuideDate
