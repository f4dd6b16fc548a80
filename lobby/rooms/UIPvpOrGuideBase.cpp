/*
 * Drives the quick-battle screen from its entrance to the end of a wait. OnEnable finds the
 * widgets, hooks the buttons under numeric ids and starts the mode buttons sliding; Update then
 * fills the bar and can bring in the custom button once the slides are counted. Presses arrive in
 * OnPress by id, and a mode button goes on to QuickBattle, which starts the clock and asks the
 * server. Cancel stops that wait and frees the PressGuard entry QuickBattle took, so the two must
 * keep naming the same message. OnDisable takes back the hooks OnEnable made.
 */
#include "lobby/rooms/UIPvpOrGuideBase.h"

#include <cmath>
#include <vector>

#include "GCToCS.pb.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Tween.h"
#include "lobby/LobbyWidgets.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "tutorial/IGuideTaskManager.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace W = Widgets;
using GuideDate::IGuideTaskManager;

namespace {
// OnEnable and OnDisable both walk this array, so a step added here is hooked and unhooked alike.
// It also needs its end event in kStepEnds and a case in OnGuideStepStart.
constexpr std::array<EGameEvent, 3> kStepStarts{EGameEvent::eGameEvent_UIGuideNewsGuideStart,
                                                 EGameEvent::eGameEvent_UIGuideSelfDefBtnStart,
                                                 EGameEvent::eGameEvent_UIGuideMatchBtnStart};
constexpr std::array<EGameEvent, 3> kStepEnds{EGameEvent::eGameEvent_UIGuideNewsGuideEnd,
                                               EGameEvent::eGameEvent_UIGuideSelfDefBtnEnd,
                                               EGameEvent::eGameEvent_UIGuideMatchBtnEnd};
// The screen order of the mode buttons (ids 1, 3, 2) and where each one slides to.
constexpr std::array<int, 3> kScreenOrder{0, 2, 1};
constexpr float kSlideDelay = 0.08f;
// The target x for screen place k is kFirstSlideX + kSlideStep * k: -1230 for Easy, -910 for
// Middle, -590 for High.
constexpr float kFirstSlideX = -1230;
constexpr float kSlideStep = 320;
}  // namespace

void UIPvpOrGuideBase::AddPress(engine::GameObject* go, int id) {
    if (auto* b = W::Get<ButtonOnPress>(go)) b->AddListener(id, mPress);
}

void UIPvpOrGuideBase::RemovePress(engine::GameObject* go) {
    if (auto* b = W::Get<ButtonOnPress>(go)) b->RemoveListener(mPress);
}

void UIPvpOrGuideBase::FindWidgets() {
    engine::Transform* root = transform();
    mCustomButton = W::Find(root, "CustomButton");
    for (std::size_t i = 0; i < modeName.size(); ++i) {
        mModeButtons[i] = W::Find(root, std::string("ModeSelect/") + modeName[i]);
        MoneyLabel[i] = W::Get<engine::ui::Label>(mModeButtons[i].get(), "bBar/num");
        SpriteBg[i] = W::Find(mModeButtons[i].get(), "pane");
    }
    // Middle has id 3 but stands second on screen, so BtnMove[1] takes mModeButtons[2].
    for (std::size_t k = 0; k < kScreenOrder.size(); ++k) BtnMove[k] = mModeButtons[kScreenOrder[k]];
    mEntranceBar = W::Get<engine::ui::ProgressBar>(root, "Training");
    mTrainingButtons = W::Find(root, "Training/Button");
    mTime = W::Find(root, "Time");
    mClock = W::Get<engine::ui::Label>(root, "Time/Time");
    mNum = W::Get<engine::ui::Label>(root, "Time/Num");
    mCancel = W::Find(root, "Time/button");
    mMatte = W::Find(root, "Matte/Sprite");
}

void UIPvpOrGuideBase::OnEnable() {
    FindWidgets();
    AddPress(mCustomButton.get(), static_cast<int>(BUTTON_STATE::BTNCUSTOM));
    if (mCustomButton) mCustomButton->transform()->setLocalScale(engine::Vector3(0.8f, 0.8f, 1));
    for (std::size_t i = 0; i < mModeButtons.size(); ++i) {
        // Ids 1 to 3 follow the order of modeName and must match the BTNMODE values, because
        // OnPress switches on them.
        AddPress(mModeButtons[i].get(), static_cast<int>(i) + 1);
        W::SetText(MoneyLabel[i].get(), "55");
        W::SetActive(SpriteBg[i].get(), false);
    }
    for (std::size_t k = 0; k < BtnMove.size(); ++k)
        if (engine::GameObject* button = BtnMove[k].get())
            mSlides[k].SetMoveState(kSlideDelay, button, duringTime[k],
                                    engine::Vector3(kFirstSlideX + kSlideStep * static_cast<float>(k), 0, 0));
    if (engine::GameObject* buttons = mTrainingButtons.get()) {
        const int n = static_cast<int>(buttons->transform()->childCount());
        // Guide1 gets id 4, Guide2 id 5 and Guide3 id 6, the BTN_GUIDE values; id 7 belongs to the
        // cancel button.
        for (int i = 1; i <= n; ++i) AddPress(W::Find(buttons, "Guide" + std::to_string(i)), i + 3);
    }
    W::SetText(mNum.get(), "(1/6)");
    AddPress(mCancel.get(), static_cast<int>(BUTTON_STATE::BTN_CANCEL));
    W::SetActive(mTime.get(), false);

    // The value 0 sets off the fill in Update. y is static and keeps its value from an earlier
    // showing, so it restarts together with the bar.
    if (mEntranceBar) mEntranceBar->setValue(0);
    y = 270;
    isDownTime = false;
    // The slide counter is static too; it and mMovedIn are cleared so that the custom button waits
    // for the slides of this showing.
    MoveSprite::count = 0;
    mMovedIn = false;

    auto& guide = IGuideTaskManager::Instance();
    // Listening starts before the triggers are sent, so a step that begins in answer to one finds
    // its handler in place.
    for (EGameEvent start : kStepStarts) guide.AddTaskStartListerner(start, mGuideStart);
    guide.SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerNewsGuide);
    guide.SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerSelfDefGame);
    guide.SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerMatchGame);

    if (engine::GameObject* custom = mCustomButton.get()) {
        // The button waits hidden at 1.2 times its size; DoSelfBtnMoveIn shows it and shrinks it
        // to 1.
        custom->transform()->setLocalScale(tweenScaleBtnVector);
        custom->SetActive(false);
    }
}

// mGuideStart and mPress are members, so the callbacks removed here are the same ones OnEnable
// added.
void UIPvpOrGuideBase::OnDisable() {
    auto& guide = IGuideTaskManager::Instance();
    for (EGameEvent start : kStepStarts) guide.RemoveTaskStartListerner(start, mGuideStart);
    RemovePress(mCustomButton.get());
    for (auto& button : mModeButtons) RemovePress(button.get());
    if (engine::GameObject* buttons = mTrainingButtons.get())
        for (engine::Transform* child : buttons->transform()->children()) RemovePress(child->gameObject());
    RemovePress(mCancel.get());
    isDownTime = false;
}

void UIPvpOrGuideBase::Update() {
    if (isDownTime) {
        const auto before = static_cast<long long>(std::floor(startTime));
        startTime += engine::Time::deltaTime();
        const auto now = static_cast<long long>(std::floor(startTime));
        // The text is written only when the whole second changes: 4.99 to 5.01 moves the floor
        // from 4 to 5 and sets it, 5.01 to 5.03 does not.
        if (now != before) W::SetText(mClock.get(), W::ClockText(now));
    }
    if (engine::ui::ProgressBar* bar = mEntranceBar.get()) {
        const float fill = bar->value();
        // The fill advances per update, not per second: at 0.023 a step the bar passes 1 on about
        // the 44th update, and the matte stops with it.
        if (fill >= 0 && fill < 1) {
            y += 2.3f;
            bar->setValue(fill + speed);
            if (engine::GameObject* matte = mMatte.get()) {
                const engine::Vector3 world = matte->transform()->position();
                matte->transform()->setLocalPosition(engine::Vector3(world.x - 1000, -y, world.z));
            }
        }
    }
    if (moveInAfterSlides && !mMovedIn && MoveSprite::count >= static_cast<int>(BtnMove.size())) DoSelfBtnMoveIn();
}

void UIPvpOrGuideBase::DoSelfBtnMoveIn() {
    // Set before the null check, so that Update does not call again each frame when the layout has
    // no custom button.
    mMovedIn = true;
    engine::GameObject* custom = mCustomButton.get();
    if (!custom) return;
    custom->SetActive(true);
    auto* tween = engine::ui::TweenScale::Begin(custom, duringBtn, engine::Vector3::one());
    if (!tween) return;
    tween->method = engine::ui::TweenMethod::EaseIn;
    tween->style = engine::ui::TweenStyle::Once;
    tween->onFinished.AddOnce([this](engine::ui::Tween*) { SelfBtnMoveInEnd(); });
}

void UIPvpOrGuideBase::SelfBtnMoveInEnd() {
    auto& guide = IGuideTaskManager::Instance();
    for (EGameEvent end : kStepEnds) guide.SendTaskEffectShow(end);
}

// The argument is the step's end event, not its start, and picks the widget the guide should mark.
// A missing widget or an unknown event still sends a list, an empty one.
void UIPvpOrGuideBase::OnGuideStepStart(EGameEvent taskEnd) {
    std::vector<engine::GameObject*> marks;
    switch (taskEnd) {
        case EGameEvent::eGameEvent_UIGuideNewsGuideEnd:
            if (auto* go = W::Find(mTrainingButtons.get(), "Guide1")) marks.push_back(go);
            break;
        case EGameEvent::eGameEvent_UIGuideSelfDefBtnEnd:
            if (mCustomButton) marks.push_back(mCustomButton.get());
            break;
        case EGameEvent::eGameEvent_UIGuideMatchBtnEnd:
            if (mModeButtons[0]) marks.push_back(mModeButtons[0].get());
            break;
        default: break;
    }
    IGuideTaskManager::Instance().SendTaskMarkObjList(taskEnd, marks);
}

void UIPvpOrGuideBase::OnPress(int ie, bool) {
    switch (static_cast<BUTTON_STATE>(ie)) {
        case BUTTON_STATE::BTNCUSTOM:
            IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelfDefBtnEnd);
            break;
        case BUTTON_STATE::BTNMODE_EASY: QuickBattle(GameDefine::MAPTYPE::MIDDLEMAP, 1); break;
        case BUTTON_STATE::BTNMODE_HIGH: QuickBattle(GameDefine::MAPTYPE::HIGHMAP, 2); break;
        case BUTTON_STATE::BTNMODE_MIDDLE: QuickBattle(GameDefine::MAPTYPE::MIDDLEMAP, 3); break;
        case BUTTON_STATE::BTN_CANCEL: Cancel(); break;
        default: break;  // the training buttons and the friend list ask for nothing
    }
}

void UIPvpOrGuideBase::QuickBattle(GameDefine::MAPTYPE map, int pane) {
    // A second press while the first waits would restart the countdown and ask again.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskQuickBattle)) return;
    W::SetActive(mTime.get(), true);
    // pane is the pressed button's id, not an index: 3 lights SpriteBg[2] and turns the other two
    // off.
    for (std::size_t i = 0; i < SpriteBg.size(); ++i) W::SetActive(SpriteBg[i].get(), static_cast<int>(i) + 1 == pane);
    type = map;
    isDownTime = true;
    if (mClock && mClock->gameObject()->activeSelf()) {
        // startTime survives Cancel and OnDisable, so a new wait zeroes it. The text is set here
        // because Update writes nothing until the first whole second has passed.
        startTime = 0;
        mClock->setText("00:00");
    }
    // Easy and Middle both ask for MIDDLEMAP, so either press ends the match step; High leaves it
    // open.
    if (map == GameDefine::MAPTYPE::MIDDLEMAP)
        IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideMatchBtnEnd);
    CGLCtrl_GameLogic::Instance().QuickBattle(static_cast<int>(type));
}

void UIPvpOrGuideBase::Cancel() {
    // Leaving has its own guard entry; when that is refused, the panel and the clock stay as they
    // are.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskLeaveRoom)) return;
    W::SetActive(mTime.get(), false);
    isDownTime = false;
    CGLCtrl_GameLogic::Instance().LeaveRoom();
    GCToCS::AskStopQuickBattle msg;
    Network::NetworkManager::Instance().SendMsg(msg, msg.msgnum());
    // The wait is given up: the player may ask for another quick battle at once.
    PressGuard::Answered(GCToCS::eMsgToGSToCSFromGC_AskQuickBattle);
}

}  // namespace Vantrel::View
