/*
 * Drives two countdown windows. DeathWindow takes its figures from DeathCtrl when it is enabled,
 * counts whole seconds in Update and closes through DeathCtrl's exit event, either at zero or when
 * the hero is reborn. Meanwhile its buttons ask for a rebirth or open the shop, and dragging the
 * background moves the camera. TimeDownWindow is opened by an event that carries the seconds,
 * steps down on game time and hides at zero or when the game start event arrives.
 */
#include "hud/DeathWindow.h"

#include <algorithm>
#include <cmath>

#include "battle/PlayerManager.h"
#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/PressGuard.h"
#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/DeathCtrl.h"
#include "hud/GamePlayCtrl.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

#include "GCToSS.pb.h"

namespace Vantrel::View {

using engine::ui::Label;
using engine::ui::Sprite;

using Hud::SetShown;

namespace {
const char* Digit(long long d) {
    static constexpr const char* names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Adding 10 before the second remainder keeps the index within 0 to 9 for negative values too:
    // -3 gives 7.
    return names[((d % 10) + 10) % 10];
}
}  // namespace

DeathWindow::DeathWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::DeathInterfaceUI;
    mResident = false;
}

void DeathWindow::Init() {
    // The window opens and closes by events alone, so these listeners stay from Init to Realse,
    // whether or not it is showing.
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyDeathEnter, Callback<>(this, &DeathWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyDeathExit, Callback<>(this, &DeathWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &DeathWindow::Hide));
}

void DeathWindow::Realse() {
    // Each removal must name the same event and method as in Init; a listener left behind could be
    // called on a destroyed window.
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyDeathEnter, Callback<>(this, &DeathWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyDeathExit, Callback<>(this, &DeathWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &DeathWindow::Hide));
}

void DeathWindow::InitWidget() {
    // The wait is measured from this moment, so Update subtracts the time since the widgets were
    // set up.
    StratTime = std::chrono::system_clock::now();
    BtnStore = Child("Store");
    RecoveryBtn = Child("RecoveryBtn/Button");
    MoneyLabel = ChildComponent<Label>("RecoveryBtn/Gold/Number");
    RecoveryLabel = ChildComponent<Label>("RecoveryBtn/Remain_Label");
    NumberSprite = ChildComponent<Sprite>("ResurrectionTime/Minute1");
    DecadeSprite = ChildComponent<Sprite>("ResurrectionTime/Minute2");
    HundredsSprite = ChildComponent<Sprite>("ResurrectionTime/Minute3");
    // The digits stay hidden until the first ShowDigits, so no figure from the layout is seen
    // before the real one.
    for (Sprite* s : {NumberSprite.get(), DecadeSprite.get(), HundredsSprite.get()})
        if (s) SetShown(s->gameObject(), false);
    if (auto* b = RecoveryBtn ? RecoveryBtn->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(Callback<int, bool>(this, &DeathWindow::OnRecoveryClick));
    if (auto* b = BtnStore ? BtnStore->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(Callback<int, bool>(this, &DeathWindow::OnStoreClick));
    mBackground = Child("Background");
    if (mBackground)
        engine::ui::EventListener::Get(mBackground.get())->onDrag.Add([this](engine::GameObject*, engine::Vector2 d) { PanCamera(d); });
    // ShowDigits refuses negative values, so -1 differs from any it accepts and the first one is
    // always reported.
    shown_ = -1;
}

void DeathWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroReborn, Callback<>(this, &DeathWindow::ExitDeath));
}

void DeathWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroReborn, Callback<>(this, &DeathWindow::ExitDeath));
}

void DeathWindow::OnEnable() {
    const Ctrl::DeathCtrl& death = Ctrl::DeathCtrl::Instance();
    if (RecoveryBtn) {
        // With no rebirth left, both the collider and the press handler are switched off.
        const bool can = death.mRecoveryNums != 0;
        if (auto* box = RecoveryBtn->GetComponent<engine::BoxCollider>()) box->setEnabled(can);
        if (auto* b = RecoveryBtn->GetComponent<ButtonOnPress>()) b->setEnabled(can);
    }
    if (death.mMoney == 0) {
        // The parent goes, not just the label, so whatever else stands beside the price is hidden
        // with it.
        if (MoneyLabel && MoneyLabel->transform()->parent()) SetShown(MoneyLabel->transform()->parent()->gameObject(), false);
        if (RecoveryLabel) RecoveryLabel->transform()->setLocalPosition(RecoveryLabel->transform()->localPosition() + engine::Vector3{30, 0, 0});
    }
    std::string price;
    Hud::AppendInt(price, death.mMoney);
    Hud::SetLabel(MoneyLabel.get(), price);
    LastTime = death.mLastTime;
    // Set last, after LastTime: from here on Update counts down.
    isDownTime = true;
    if (Hud::Reporting()) {
        std::string s = death.mRecoveryNums != 0 ? "buy-back for " + price + " gold" : std::string("no buy-back left");
        Hud::Report("death", s);
    }
}

void DeathWindow::ShowDigits(int value) {
    if (value < 0) return;
    // Three digits hold up to 999 s: a longer wait shows 999 until it fits, rather than its
    // last three digits, which would read as a short wait.
    const int shown = std::min(value, kMaxShown);
    // Leading zeros are hidden but inner ones are kept: 7 shows one digit, while 105 shows 1, 0
    // and 5.
    if (NumberSprite) {
        NumberSprite->setSpriteName(Digit(shown % 10));
        SetShown(NumberSprite->gameObject(), true);
    }
    if (DecadeSprite) {
        DecadeSprite->setSpriteName(Digit((shown / 10) % 10));
        SetShown(DecadeSprite->gameObject(), shown > 9);
    }
    if (HundredsSprite) {
        HundredsSprite->setSpriteName(Digit((shown / 100) % 10));
        SetShown(HundredsSprite->gameObject(), shown >= 100);
    }
    // The uncapped value is compared and reported: at 1200 s the sprites show 999 while the report
    // says 1200. Update calls this every frame, so the check also limits reports to one for each
    // change.
    if (value != shown_) {
        shown_ = value;
        if (Hud::Reporting()) Hud::Report("revival in", std::to_string(value) + " s");
    }
}

void DeathWindow::Update(float) {
    if (!isDownTime) return;
    // The cast drops the fraction: after 5.9 s, elapsed is 5, and a wait of 12 s still shows 7.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - StratTime).count();
    // The remaining time comes from the server: held inside int's range before it is cut.
    const double left = static_cast<double>(LastTime) - static_cast<double>(elapsed);
    ShowDigits(Hud::WholeNumber(left));
    // Checked after drawing, so the last figure drawn for a 12 s wait is 0, when elapsed reaches
    // 12.
    if (static_cast<double>(LastTime) <= static_cast<double>(elapsed)) {
        ExitDeath();
        return;
    }
    // Renewed on every frame of the wait. The return above skips it on the closing frame, so it
    // keeps the time of the last frame that was still counting.
    Ctrl::GamePlayCtrl::Instance().showaudiotimeold = std::chrono::system_clock::now();
}

void DeathWindow::ExitDeath() {
    // Both the end of the countdown and the rebirth notice lead here. The flag goes off first so
    // that Update stops counting, and the window itself is hidden by its listener for the exit
    // event.
    isDownTime = false;
    Ctrl::DeathCtrl::Instance().Exit();
}

void DeathWindow::OnRecoveryClick(int, bool) {
    // One rebirth bought per press: the window stays until the server's rebirth notice.
    if (PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskBuyRebornHero)) Ctrl::DeathCtrl::Instance().SendBtn();
}

void DeathWindow::OnStoreClick(int, bool) {
    GameEntity::PlayerManager* players = GameEntity::PlayerManager::Instance;
    if (players && players->LocalPlayer) Ctrl::GamePlayCtrl::Instance().OpenShop();
}

void DeathWindow::PanCamera(engine::Vector2 delta) {
    const CameraRemotionConfigInfo* row =
        ConfigReader::GetCameraInfo(static_cast<std::int32_t>(Model::GameUserModel::Instance().GameMapID));
    engine::Camera* cam = engine::Camera::main();
    // The speed is a divisor below, so a row with 0 must not get past this point.
    if (!row || !cam || row->mMovementSpeed == 0) return;
    engine::Vector3 p = cam->transform()->position();
    const float speed = static_cast<float>(row->mMovementSpeed);
    // The camera moves against the drag, and a larger speed value moves it less: a drag of 20 at
    // speed 10 shifts x by -2. The edges are sorted with min and max because std::clamp needs its
    // lower bound first.
    p.x = std::clamp(p.x - delta.x / speed, std::min(row->mLeftEdge.x, row->mRightEdge.x), std::max(row->mLeftEdge.x, row->mRightEdge.x));
    p.z = std::clamp(p.z - delta.y / speed, std::min(row->mBottomEdge.z, row->mTopEdge.z), std::max(row->mBottomEdge.z, row->mTopEdge.z));
    cam->transform()->setPosition(p);
    // Has to follow setPosition, since the planes depend on where the camera now stands.
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) follow->RefreshFrustumPlanes();
}

// ---------------------------------------------------------------- the battle countdown

TimeDownWindow::TimeDownWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::LoadTimeDownUI;
    mResident = false;
}

void TimeDownWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleTimeDownEnter, Callback<std::int64_t>(this, &TimeDownWindow::ShowTime));
    EventCenter::AddListener(EGameEvent::eGameEvent_GameStartTime, Callback<std::int64_t>(this, &TimeDownWindow::Stop));
}

void TimeDownWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleTimeDownEnter,
                                Callback<std::int64_t>(this, &TimeDownWindow::ShowTime));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GameStartTime, Callback<std::int64_t>(this, &TimeDownWindow::Stop));
}

void TimeDownWindow::InitWidget() {
    mMinute = ChildComponent<Sprite>("Minute");
    mSecond = ChildComponent<Sprite>("Second");
    mAnimation = mRoot.gameObject();
}

void TimeDownWindow::ShowTime(std::int64_t t) {
    // A negative time is refused before anything changes, so a countdown already running goes on.
    if (t < 0) return;
    Show();
    // If the window did not open, the countdown is not started.
    if (!IsVisible()) return;
    mTime = t;
    // The first figure is drawn at once, and the first step comes more than a second after this
    // moment. A new event during a countdown restarts it from the new value.
    mDeltaTime = engine::Time::time();
    mStart = true;
    Draw(t);
}

void TimeDownWindow::Stop(std::int64_t) { Hide(); }

void TimeDownWindow::Draw(std::int64_t t) {
    // Two digits hold up to 99 s: a longer countdown shows 99 until it fits, rather than
    // its last two digits, which would count down to 00 and jump back to 99.
    const std::int64_t shown = std::min<std::int64_t>(t, kMaxShown);
    // Both digits are always set, so 7 shows as 07 and 120 as 99.
    if (mMinute) mMinute->setSpriteName(Digit(shown / 10));
    if (mSecond) mSecond->setSpriteName(Digit(shown % 10));
    if (engine::GameObject* root = mAnimation.get()) {
        if (auto* anim = root->GetComponent<engine::Animation>()) {
            // Stopped first so that the animation starts anew for each second drawn, even if the
            // last run is not over.
            anim->Stop();
            anim->Play();
        }
    }
    if (Hud::Reporting()) Hud::Report("battle starts in", std::to_string(t));
}

void TimeDownWindow::Update(float) {
    if (!mStart) return;
    // At most one second is taken off per frame. From 3 the window draws 3, 2 and 1 and hides on
    // reaching 0 without drawing it; a countdown that starts at 0 shows 00 until its first step.
    if (engine::Time::time() - mDeltaTime <= 1) return;
    --mTime;
    mDeltaTime = engine::Time::time();
    if (mTime <= 0) {
        Hide();
        return;
    }
    Draw(mTime);
}

}  // namespace Vantrel::View
