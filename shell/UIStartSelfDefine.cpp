/*
 * Drives the panel where a player creates a room or joins one by number. Init finds the widgets,
 * and OnEnable attaches the handlers and slides the body in. The two mode toggles only rewrite the
 * inputs and the button's caption; CreateOrAddRoom later reads that caption to choose the request.
 * Answers arrive through the AskAddInBattle event, and a room whose player seats are full brings
 * up the watch offer. Guide tasks are told about the panel's steps along the way.
 */
#include "shell/UIStartSelfDefine.h"

#include <stdexcept>
#include <vector>

#include "battle/MsgInfoManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/PressGuard.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/UIFrameTips.h"
#include "tutorial/IGuideTaskManager.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

using Wuxo::Zorv::GameData::EErrorCode;
using GuideDate::IGuideTaskManager;

namespace {
engine::Transform* Under(engine::GameObject* root, const char* path) {
    return root ? root->transform()->Find(path) : nullptr;
}
template <typename T>
T* At(engine::GameObject* root, const char* path) {
    engine::Transform* t = Under(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
// Switches clicks on a widget through its BoxCollider; a null widget or one without a collider is
// skipped.
void SetCollider(engine::Component* c, bool on) {
    if (!c) return;
    if (auto* box = c->gameObject()->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
}
std::string TextOf(const engine::Ref<engine::ui::Label>& label) { return label ? label->text() : std::string(); }
}  // namespace

void UIStartSelfDefine::Init() {
    engine::Transform* pos = transform()->Find("Postion");
    posParent = pos ? pos->gameObject() : nullptr;
    engine::Transform* maps = Under(posParent.get(), "Mapselect");
    RoomTran = maps ? maps->gameObject() : nullptr;
    // Takes at most three map buttons, and no more than Mapselect has children. Each is found by
    // its name in Coord, so the order of the children does not matter; the index in
    // SpriteEasyOrHigh becomes the button's id.
    for (int i = 0; maps && i < maps->childCount() && i < 3; ++i) {
        engine::Transform* b = maps->Find(Coord[i]);
        SpriteEasyOrHigh[i] = b ? b->gameObject()->GetComponent<ButtonOnPress>() : nullptr;
    }
    engine::GameObject* p = posParent.get();
    BtnCreateMenu = At<engine::ui::Toggle>(p, "ModeSelect/Create");
    BtnAddRoomMenu = At<engine::ui::Toggle>(p, "ModeSelect/Join");
    BtnCreateRoom = At<ButtonSelectPic>(p, "CreateButton");
    BtnBack = At<ButtonSelectPic>(p, "BackButton");
    RoomNumberLabel = At<engine::ui::Label>(p, "RoomID/Label");
    InputRoomNum = At<engine::ui::InputField>(p, "RoomID");
    InputPassWord = At<engine::ui::InputField>(p, "Password");
    RoomPassWordLabel = At<engine::ui::Label>(p, "Password/Label");
    // Until a map button is used, creating a room asks for this map type.
    TypeMap = MAPTYPE::MIDDLEMAP;
}

void UIStartSelfDefine::OnEnable() {
    EnableBoxEvent(true);
    AddEvent();
    DoMoveIn();
    auto& guide = IGuideTaskManager::Instance();
    guide.AddTaskStartListerner(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnStart, guideStart_);
    guide.AddTaskStartListerner(EGameEvent::eGameEvent_UIGuideCreateRoomBtnStart, guideStart_);
    // Sent after both start listeners are in place, so a guide task started as a result already
    // finds guideStart_ registered.
    guide.SendTaskEnd(EGameEvent::eGameEvent_UIGuideTriggerCreateRoom);
}

// Takes off what OnEnable and AddEvent put on. Leaving one out would register it again at the next
// show, and one press could then be handled twice.
void UIStartSelfDefine::OnDisable() {
    for (auto& b : SpriteEasyOrHigh)
        if (b) b->RemoveListener(GuiBase::HandleOnPress(this, &UIStartSelfDefine::StartBtnOnPress));
    if (BtnCreateRoom) BtnCreateRoom->RemoveListener(GuiBase::HandleOnPress(this, &UIStartSelfDefine::StartBtnOnPress));
    if (BtnBack) BtnBack->RemoveListener(GuiBase::HandleOnPress(this, &UIStartSelfDefine::StartBtnOnPress));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AskAddInBattle, result_);
    ListenToggles(false);
    auto& guide = IGuideTaskManager::Instance();
    guide.RemoveTaskStartListerner(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnStart, guideStart_);
    guide.RemoveTaskStartListerner(EGameEvent::eGameEvent_UIGuideCreateRoomBtnStart, guideStart_);
}

// The room number input is not in this list either: BtnCreateOrAdd sets its collider according to
// the mode.
void UIStartSelfDefine::EnableBoxEvent(bool enable) {
    // The third map button keeps its own collider state.
    SetCollider(SpriteEasyOrHigh[0].get(), enable);
    SetCollider(SpriteEasyOrHigh[1].get(), enable);
    SetCollider(InputPassWord.get(), enable);
    SetCollider(BtnCreateRoom.get(), enable);
    SetCollider(BtnBack.get(), enable);
    SetCollider(BtnCreateMenu.get(), enable);
    SetCollider(BtnAddRoomMenu.get(), enable);
}

void UIStartSelfDefine::ListenToggles(bool on) {
    engine::ui::Toggle* toggles[] = {BtnCreateMenu.get(), BtnAddRoomMenu.get()};
    // Add returns a token for each toggle, and Remove needs that same token because a lambda can't
    // be looked up again.
    int* tokens[] = {&createToken_, &joinToken_};
    for (int i = 0; i < 2; ++i) {
        if (!toggles[i]) continue;
        if (on) *tokens[i] = toggles[i]->onChange.Add([this](engine::ui::Toggle*) { BtnCreateOrAdd(); });
        else toggles[i]->onChange.Remove(*tokens[i]);
    }
}

void UIStartSelfDefine::AddEvent() {
    const GuiBase::HandleOnPress handler(this, &UIStartSelfDefine::StartBtnOnPress);
    // Ids 0 to 2 are the map buttons and 3 is the create or join button, as StartBtnOnPress
    // expects. The map buttons listen for clicks, the others for the default event type.
    for (int i = 0; i < 3; ++i)
        if (SpriteEasyOrHigh[i]) SpriteEasyOrHigh[i]->AddListener(i, handler, ButtonOnPress::EventType::ClickType);
    if (BtnCreateRoom) BtnCreateRoom->AddListener(3, handler);
    if (BtnBack) BtnBack->AddListener(4, handler);
    EventCenter::AddListener(EGameEvent::eGameEvent_AskAddInBattle, result_);
    ListenToggles(true);
}

void UIStartSelfDefine::StartBtnOnPress(int ie, bool press) {
    // Acts on release only, so one press and release does the work once.
    if (press) return;
    switch (ie) {
        case 0:
        case 1:
        case 2:
            // The map types are consecutive from TypeStart: id 0 gives TypeStart itself and id 2
            // gives TypeStart + 2.
            TypeMap = static_cast<MAPTYPE>(TypeStart + ie);
            if (ie == 1) IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnEnd);
            break;
        case 3: CreateOrAddRoom(); break;
        default: break;
    }
}

engine::ui::Label* UIStartSelfDefine::CreateButtonLabel() const {
    engine::GameObject* go = BtnCreateRoom ? BtnCreateRoom->gameObject() : nullptr;
    return go ? go->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
}

// Switches the panel between creating and joining. Both toggles share this handler, so
// Toggle::current() tells which one changed.
void UIStartSelfDefine::BtnCreateOrAdd() {
    engine::ui::Toggle* changed = engine::ui::Toggle::current();
    // A toggle that was switched off is ignored; when the user goes from one mode to the other,
    // only the newly selected toggle rewrites the panel.
    if (!changed || !changed->value()) return;
    engine::ui::Label* buttonLabel = CreateButtonLabel();
    if (changed == BtnCreateMenu.get()) {
        // In create mode the number field shows a placeholder and is locked. CreateOrAddRoom
        // compares with the same constant, so the placeholder is never sent as a room number.
        if (RoomNumberLabel) RoomNumberLabel->setText(kNoRoomNumber);
        if (InputRoomNum) {
            InputRoomNum->setEnabled(false);
            SetCollider(InputRoomNum.get(), false);
        }
        if (buttonLabel) buttonLabel->setText(CreateRoom);
    } else if (changed == BtnAddRoomMenu.get()) {
        if (InputRoomNum) {
            InputRoomNum->setValue(PassWord);
            InputRoomNum->setEnabled(true);
            SetCollider(InputRoomNum.get(), true);
        }
        if (RoomNumberLabel) RoomNumberLabel->setText(PassWord);
        if (buttonLabel) buttonLabel->setText(AddRoom);
    } else {
        return;
    }
    // Input and label are both reset, because the password is later read from the label and not
    // from the input.
    if (InputPassWord) InputPassWord->setValue(PassWord);
    if (RoomPassWordLabel) RoomPassWordLabel->setText(PassWord);
}

void UIStartSelfDefine::CreateOrAddRoom() {
    engine::ui::Label* buttonLabel = CreateButtonLabel();
    const std::string password = TextOf(RoomPassWordLabel);
    // The caption is the mode switch: changing these texts without BtnCreateOrAdd changes which
    // request goes out. Any other caption, or no label at all, takes the join path.
    if (buttonLabel && buttonLabel->text() == CreateRoom) {
        // A refused Take ends the press before the guide is told or a request is sent.
        if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskCreateRoom)) return;
        IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectCreateRoomBtnEnd);
        CGLCtrl_GameLogic::Instance().CreateRoom(static_cast<int>(TypeMap), password);
        return;
    }
    const std::string room = TextOf(RoomNumberLabel);
    // An empty field or the placeholder brings message 10001 and no request.
    if (room.empty() || room == kNoRoomNumber) {
        MsgInfoManager::Instance().ShowMsg(10001);
        return;
    }
    if (!engine::text::ParseUInt64(room)) {
        engine::Log::Warning("room number " + room + " is not a number; nothing is asked");
        return;
    }
    // Taken only after the number has passed its checks, so a rejected entry does not use up the
    // guard.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskAddRoom)) return;
    CGLCtrl_GameLogic::Instance().AddRoom(room, password);
}

void UIStartSelfDefine::StartSelfResult(EErrorCode code) {
    switch (code) {
        case EErrorCode::eEC_AddBattleFailForUserFull: {
            // An existing offer is reused: a second full-seats answer only renews its room and
            // password instead of stacking another window.
            if (!FrameTips) {
                try {
                    engine::GameObject* tip = GameDefine::GameMethod::CreateWindow(
                        GameDefine::GameConstDefine::FrameTips, engine::Vector3::zero(), gameObject());
                    FrameTips = tip;
                    Tips = tip->AddComponent<UIFrameTips>();
                } catch (const std::exception& e) {
                    // If the window can't be created the failure is logged and the handler ends;
                    // the panel itself stays usable.
                    engine::Log::Error(std::string("the watch offer cannot be shown: ") + e.what());
                    return;
                }
            }
            // The offer gets the room and password as the labels read now, so the observer request
            // repeats what was entered.
            if (Tips) Tips->SetSendMsg(TextOf(RoomNumberLabel), TextOf(RoomPassWordLabel), lenth);
            break;
        }
        case EErrorCode::eEC_AddBattleFailForAllFull:
            MsgInfoManager::Instance().ShowMsg(static_cast<int>(code));
            // With no place left for observers either, an open offer is pointless. It is destroyed
            // and both references are cleared, so a later answer builds a new one.
            if (engine::GameObject* tip = FrameTips.get()) engine::DestroyImmediate(tip);
            FrameTips.reset();
            Tips.reset();
            break;
        default: MsgInfoManager::Instance().ShowMsg(static_cast<int>(code)); break;
    }
}

// Collects the objects a guide task should mark. For a task other than these two, or a missing
// button, the list goes out empty.
void UIStartSelfDefine::StartIGuideTask(EGameEvent taskId) {
    std::vector<engine::GameObject*> marks;
    if (taskId == EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnEnd) {
        if (SpriteEasyOrHigh[1]) marks.push_back(SpriteEasyOrHigh[1]->gameObject());
    } else if (taskId == EGameEvent::eGameEvent_UIGuideSelectCreateRoomBtnEnd) {
        IGuideTaskManager::Instance().SendTaskEffectShow(taskId);
        if (BtnCreateRoom) marks.push_back(BtnCreateRoom->gameObject());
    }
    IGuideTaskManager::Instance().SendTaskMarkObjList(taskId, marks);
}

// Starts one slide of the panel's body to x = xMove with y and z at 0. A null callback means
// nothing follows the slide.
void UIStartSelfDefine::MoveMethod(MoveDone callback, float xMove, float durning, engine::ui::TweenMethod method,
                                   engine::ui::TweenStyle style) {
    engine::GameObject* body = posParent.get();
    if (!body) return;
    auto* tween = engine::ui::TweenPosition::Begin(body, durning, engine::Vector3(xMove, 0, 0));
    if (!tween) return;
    tweenMoveIn = tween;
    tween->method = method;
    tween->style = style;
    // The handler holds a reference instead of a bare pointer and checks it, so a slide that ends
    // after the panel is gone calls nothing.
    if (callback)
        tween->onFinished.AddOnce([self = engine::Ref<UIStartSelfDefine>(this), callback](engine::ui::Tween*) {
            if (UIStartSelfDefine* s = self.get()) (s->*callback)();
        });
}

void UIStartSelfDefine::DoMoveIn() {
    // A slide cut short by a hide must not finish on top of the new one.
    if (engine::GameObject* body = posParent.get())
        if (auto* old = body->GetComponent<engine::ui::TweenPosition>()) old->onFinished.Clear();
    // The zero-length move puts the body at moveRightX before the visible slide to moveLeftX
    // begins. MoveInFinish then moves it to moveBackX, and MoveBackFinish ends the chain.
    MoveMethod(nullptr, moveRightX, 0, engine::ui::TweenMethod::EaseIn, engine::ui::TweenStyle::Once);
    MoveMethod(&UIStartSelfDefine::MoveInFinish, moveLeftX, moveDurning, engine::ui::TweenMethod::EaseIn,
               engine::ui::TweenStyle::Once);
}

void UIStartSelfDefine::MoveInFinish() {
    MoveMethod(&UIStartSelfDefine::MoveBackFinish, moveBackX, moveBackDurning, engine::ui::TweenMethod::EaseOut,
               engine::ui::TweenStyle::Once);
}

void UIStartSelfDefine::MoveBackFinish() {
    // The guide effect waits for the last slide, when the map button it belongs to has come to
    // rest.
    IGuideTaskManager::Instance().SendTaskEffectShow(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnEnd);
}

}  // namespace Vantrel::View
