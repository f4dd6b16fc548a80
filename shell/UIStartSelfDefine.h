#pragma once
// The custom-room panel: a map difficulty (easy, middle, high), create or join mode, a room
// number for joining, an optional password and the create/join button. It slides in when
// enabled, answers the lobby guide's map and create-room steps, and when a join is refused
// because the player seats are full it offers to watch the room instead.
#include <string>

#include "core/Callback.h"
#include "core/EGameEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "net/EErrorCode.h"

class ButtonOnPress;
class ButtonSelectPic;

namespace engine::ui {
class InputField;
class Label;
class Toggle;
class TweenPosition;
enum class TweenMethod;
enum class TweenStyle;
}  // namespace engine::ui

namespace Vantrel::View {

class UIFrameTips;

class UIStartSelfDefine : public engine::Behaviour {
    ENGINE_COMPONENT(UIStartSelfDefine)
public:
    enum class MAPTYPE { EASYMAP = 1001, MIDDLEMAP = 1002, HIGHMAP = 1003 };
    static constexpr const char* Coord[3] = {"Easy", "Middle", "High"};
    static constexpr int TypeStart = 1001;
    static constexpr int lenth = 6;
    static constexpr const char* CreateRoom = "Create room";
    static constexpr const char* AddRoom = "Join room";
    static constexpr const char* kNoRoomNumber = "-------";
    static constexpr float moveRightX = 1000, moveLeftX = -70, moveBackX = 5;
    static constexpr float moveDurning = 0.8f, moveBackDurning = 0.6f;

    UIStartSelfDefine() = default;
    // A copy finds its own widgets when it is created; the chosen map stays with the object.
    UIStartSelfDefine(const UIStartSelfDefine& o) : engine::Behaviour(o), TypeMap(o.TypeMap) {}

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void EnableBoxEvent(bool enable);
    void AddEvent();
    void StartBtnOnPress(int ie, bool press);
    void BtnCreateOrAdd();
    void CreateOrAddRoom();
    void StartSelfResult(Wuxo::Zorv::GameData::EErrorCode code);
    void StartIGuideTask(EGameEvent taskId);
    void DoMoveIn();
    void MoveInFinish();
    void MoveBackFinish();

    engine::Ref<engine::GameObject> posParent, RoomTran;
    engine::Ref<ButtonOnPress> SpriteEasyOrHigh[3];
    MAPTYPE TypeMap = MAPTYPE::MIDDLEMAP;
    engine::Ref<engine::ui::Toggle> BtnCreateMenu, BtnAddRoomMenu;
    engine::Ref<ButtonSelectPic> BtnCreateRoom, BtnBack;
    engine::Ref<engine::ui::Label> RoomNumberLabel, RoomPassWordLabel;
    engine::Ref<engine::ui::InputField> InputRoomNum, InputPassWord;
    std::string PassWord;
    engine::Ref<engine::GameObject> FrameTips;
    engine::Ref<UIFrameTips> Tips;
    engine::Ref<engine::ui::TweenPosition> tweenMoveIn;

private:
    using MoveDone = void (UIStartSelfDefine::*)();
    void MoveMethod(MoveDone callback, float xMove, float durning, engine::ui::TweenMethod method,
                    engine::ui::TweenStyle style);
    engine::ui::Label* CreateButtonLabel() const;
    void ListenToggles(bool on);
    Callback<EGameEvent> guideStart_{this, &UIStartSelfDefine::StartIGuideTask};
    Callback<Wuxo::Zorv::GameData::EErrorCode> result_{this, &UIStartSelfDefine::StartSelfResult};
    int createToken_ = 0;
    int joinToken_ = 0;
};

}  // namespace Vantrel::View
