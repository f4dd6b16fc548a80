/*
 * Drives one step around a single end event: OnEnter reads the row, makes the effect, listens and
 * announces the start, and OnTrigger acts on the answers until TaskEnd hands control back to the
 * line through CheckNextTask. The listening_ flag marks the running span and gates both OnTrigger
 * and the effect's clean-up in the destructor. For step 1004 the mark answer also opens a
 * two-button choice, and playeType, set by it, decides whether further answers follow the step's
 * end.
 */
#include "tutorial/guide/IGuideTask.h"

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/uiguide/IGuideTaskEffect.h"
#include "tutorial/uiguide/IGuideTaskList.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::GuideDate {

namespace {
constexpr EGameEvent kMatchTrigger = EGameEvent::eGameEvent_UIGuideTriggerMatchGame;
constexpr EGameEvent kMatchStepEnd = EGameEvent::eGameEvent_UIGuideMatchBtnEnd;

engine::ui::Widget* WidgetOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* w = go->GetComponent<engine::ui::Widget>()) return w;
    return go->AddComponent<engine::ui::Widget>();
}
}  // namespace

IGuideTask::IGuideTask(int id, IGuideTaskList* parent) : taskId(id), iParent(parent) {}

// After a normal TaskEnd listening_ is already false, so the effect is ended here only for a step
// dropped midway.
IGuideTask::~IGuideTask() {
    if (listening_ && effect) {
        effect->OnEnd();
        effect->ShowMark(false, nullptr);
    }
    StopListening();
    DestroySkillNewsGuide();
}

EGameEvent IGuideTask::EndTaskEvent() const {
    return static_cast<EGameEvent>(taskData ? taskData->EndTaskEvent : 0);
}

EGameEvent IGuideTask::StartTaskEvent() const {
    return static_cast<EGameEvent>(taskData ? taskData->StartTaskEvent : 0);
}

bool IGuideTask::OnEnter() {
    taskData = ConfigReader::GetIGuideInfo(taskId);
    if (!taskData) {
        Debugger::LogError("lobby guide: no step " + std::to_string(taskId) + ", skipped");
        return false;
    }
    const IGuideManagerData* lineRow = iParent ? iParent->taskData : nullptr;
    if (lineRow && lineRow->IsTriggerTask) effect = std::make_unique<IGuideTriggerTaskEffect>(lineRow, taskId);
    else effect = std::make_unique<IGuideTaskEffect>(lineRow, taskId);
    // Effect and listener are in place before SendTaskStart, so an answer broadcast from within
    // that call is handled. The event is stored so that StopListening removes the listener from
    // the event it was added to.
    listenedEnd_ = EndTaskEvent();
    EventCenter::AddListener(listenedEnd_, onTrigger_);
    listening_ = true;
    IGuideTaskManager::Instance().SendTaskStart(EndTaskEvent(), StartTaskEvent());
    return true;
}

void IGuideTask::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (EventCenter::ListenerCount(listenedEnd_) != 0) EventCenter::RemoveListener(listenedEnd_, onTrigger_);
}

void IGuideTask::OnTrigger(const CEvent& eve) {
    if (!listening_ || !taskData) return;
    const auto* state = eve.GetParamAs<TaskState>("TaskState");
    if (!state) return;  // every answer names its state; one without is no answer
    // The step's line (and so the step) must outlive what this answer sets off.
    std::shared_ptr<IGuideTaskList> keep = iParent ? iParent->shared_from_this() : nullptr;
    switch (*state) {
        case TaskState::TaskMark: {
            const auto* list = eve.GetParamAs<std::vector<engine::GameObject*>>("Mark");
            if (taskData->IsMask && effect) effect->ShowMark(true, list);
            if (taskId == newsGuideTaskId) SkipNewsGuideMark(list ? *list : std::vector<engine::GameObject*>{});
            break;
        }
        // The tips of step 1004 are held back while its choice is open.
        case TaskState::TaskShow:
            if (taskId == newsGuideTaskId && objSkipNewsGuide) break;
            if (effect) effect->OnEnter();
            break;
        // Listening stops before CheckNextTask, so a further answer on this event, even one raised
        // while the line moves on, is dropped by the first check above. The extra answers for an
        // Old player go out only after that call.
        case TaskState::TaskEnd:
            if (effect) effect->OnEnd();
            StopListening();
            if (taskData->IsMask && effect) effect->ShowMark(false, nullptr);
            DestroySkillNewsGuide();
            if (iParent) iParent->CheckNextTask();
            SkipNewsGuideEnd();
            effect.reset();
            break;
    }
}

void IGuideTask::SkipNewsGuideMark(const std::vector<engine::GameObject*>& objList) {
    engine::GameObject* choice = LoadUiResource::LoadRes(nullptr, GameDefine::GameConstDefine::SkipNewsGuidePath);
    if (!choice) return;  // logged by the loader; the step goes on without the choice
    objSkipNewsGuide = engine::Ref<engine::GameObject>(choice);
    long long base = 0;
    if (!objList.empty() && objList.front()) {
        if (auto* w = objList.front()->GetComponent<engine::ui::Widget>()) base = w->raycastDepth();
    } else {
        Debugger::LogError("lobby guide: step 1004 raised nothing to place its choice above");
    }
    // With a raised widget at depth 50 the layout goes to 1050 and both buttons to 2050, above it;
    // with nothing raised the base is 0. Btn1 is registered with 0 and Btn2 with 1, the value
    // SelectSkillNewsGuide reads as Old.
    for (int i = 0; i < 2; ++i) {
        engine::Transform* btn = choice->transform()->Find("Btn" + std::to_string(i + 1));
        if (!btn) {
            Debugger::LogError("lobby guide: the choice layout has no Btn" + std::to_string(i + 1));
            continue;
        }
        if (auto* press = btn->gameObject()->GetComponent<ButtonOnPress>()) press->AddListener(i, onChoice_);
        if (auto* w = WidgetOf(btn->gameObject())) w->setDepth(static_cast<int>(base + 2000));
    }
    if (auto* w = WidgetOf(choice)) w->setDepth(static_cast<int>(base + 1000));
}

// Acts on the release only. The choice goes first, as OnTrigger skips TaskShow while it exists,
// and playeType is set before SendTaskEnd because SkipNewsGuideEnd reads it once the step ends.
void IGuideTask::SelectSkillNewsGuide(int ie, bool isPress) {
    if (isPress) return;
    DestroySkillNewsGuide();
    playeType = ie == 1 ? SelectPlayerType::Old : SelectPlayerType::Newer;
    if (playeType == SelectPlayerType::Old) IGuideTaskManager::Instance().SendTaskEnd(EndTaskEvent());
    else IGuideTaskManager::Instance().SendTaskEffectShow(EndTaskEvent());
}

void IGuideTask::DestroySkillNewsGuide() {
    if (!objSkipNewsGuide) return;
    LoadUiResource::DestroyLoad(GameDefine::GameConstDefine::SkipNewsGuidePath);
    objSkipNewsGuide = engine::Ref<engine::GameObject>();
}

// playeType starts as Newer, so a step 1004 that ends without a choice sends nothing here.
void IGuideTask::SkipNewsGuideEnd() {
    if (taskId != newsGuideTaskId || playeType != SelectPlayerType::Old) return;
    auto& guide = IGuideTaskManager::Instance();
    guide.SendTaskEnd(kMatchTrigger);
    guide.SendTaskEffectShow(kMatchStepEnd);
}

}  // namespace Vantrel::GuideDate
