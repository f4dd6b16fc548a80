#pragma once
// The custom room: eight seats on two sides (seats 7 and 8 watch), the room number and
// map, the start / ready / cancel button, leaving, inviting friends and the room's chat.
// The seats show what the server's seat notices say; the start notice plays a short
// animation of the players' seats flying to the ball, then hero selection begins.
#include <array>
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "core/EGameEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "net/EErrorCode.h"
#include "ui/BaseWindow.h"

class ButtonOnPress;
class ButtonSelectPic;
namespace engine::ui {
class InputField;
class Label;
class Sprite;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Iplayer;
}

namespace Vantrel::View {

class UITextList;

class RoomWindow : public BaseWindow {
public:
    enum class RoomState { InitState = 0, StartFlashState = 1, JoinSeatState = 2, AllReadState = 3, StartGameState = 4 };
    enum class GameRoomBtn { SEAT1 = 0, SEAT8 = 7, STARTBATTLE = 8, LEAVEBATTLE = 9 };

    static constexpr int kSeats = 8;
    static constexpr int kPlayerSeats = 6;
    static constexpr float mXOffset = 50;
    static constexpr float mMoveDuring = 1;
    static constexpr float mAlphaDuring = 1.7f;
    static constexpr float mTweenTime = 1;
    static constexpr const char* SeatTip = "Tap to change seats";

    RoomWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override;

    RoomState mRoomState = RoomState::InitState;
    engine::Vector3 mSoulTargetPos{-10, -75, 0};

private:
    using EErrorCode = Wuxo::Zorv::GameData::EErrorCode;
    struct Seat {
        engine::Ref<engine::GameObject> button, hostSign, tip, head, ready, gold, goldIcon, soul;
        engine::Ref<engine::ui::Label> name, goldNumber;
        engine::Ref<engine::ui::Sprite> headSprite;
    };

    void ResetSeats();
    void RefreshSeats();
    void RefreshStartButton(const GameEntity::Iplayer& local);
    void OnSeatClick(int ie, bool pressed);
    void OnStartPress(int ie, bool pressed);
    void OnStart();
    void OnQuit();
    void OnSend();
    void OnRecvChat(std::uint32_t seat, std::string text);
    void OnRoomEnd();
    void FinishStartAnimation();
    void OnOpened();
    void OnBeginBattleError(EErrorCode code);
    void OnGuideStepStart(EGameEvent taskEnd);
    // The local player's seat record, found in the room's accounts by the account id.
    GameEntity::Iplayer* LocalPlayer() const;

    std::array<Seat, kSeats> mSeats;
    engine::Ref<engine::GameObject> mSide1, mSide2, mAnimatorArea, mBall, mStars, mBurst;
    engine::Ref<engine::ui::Label> mRoomId, mPlate1, mPlate2;
    engine::Ref<engine::GameObject> mStart, mQuit, mInvite, mSend;
    engine::Ref<engine::GameObject> mBgGroup, mBg1, mBg2, mReadyGroup, mReady1, mReady2, mHostGroup, mHost1, mHost2,
        mObserver;
    engine::Ref<engine::ui::InputField> mInput;
    engine::Ref<UITextList> mInputList, mShowTalk;
    std::string mDefaultInput;
    std::string mDefaultHead1, mDefaultHead2;
    Callback<int, bool> mSeatClick{this, &RoomWindow::OnSeatClick};
    Callback<int, bool> mStartPress{this, &RoomWindow::OnStartPress};
    Callback<int, bool> mButtonClick{this, [this](const int& ie, const bool&) {
                                         if (ie == static_cast<int>(GameRoomBtn::STARTBATTLE)) OnStart();
                                         else if (ie == static_cast<int>(GameRoomBtn::LEAVEBATTLE)) OnQuit();
                                     }};
    Callback<EGameEvent> mGuideStart{this, &RoomWindow::OnGuideStepStart};
};

}  // namespace Vantrel::View
