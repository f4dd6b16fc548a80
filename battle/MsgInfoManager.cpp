/*
 * Turns a message row and its look row into an animated text. A type 1 row restarts the one local
 * tip at once, while type 2 rows wait in a queue that CheckMsgEnd takes from one at a time. A text
 * runs position, rotation, scale and alpha tweens side by side, and each one that finishes its way
 * in starts its own way out. The first way out to start also carries the end handler, which hides
 * the text and, for a world message, leads through MsgEnd to the next in the queue. currentIsEnd
 * is the gate: while it is false, new world messages only queue.
 */
#include "battle/MsgInfoManager.h"

#include "config/ConfigReader.h"
#include "core/VantrelUI.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

namespace Vantrel {

namespace {
// A tween of no length ends inside the call that starts it, before a finish handler can be
// attached; the shortest real length lets every phase end and keeps the stay delay.
constexpr float kMinTweenTime = 1e-4f;
// Zero, negative and NaN times all fail the comparison and become 0.0001; 0.5 passes unchanged.
float PhaseTime(float t) { return t > kMinTweenTime ? t : kMinTweenTime; }
}  // namespace

using engine::ui::Label;
using engine::ui::Sprite;
using engine::ui::Tween;
using engine::ui::TweenAlpha;
using engine::ui::TweenPosition;
using engine::ui::TweenRotation;
using engine::ui::TweenScale;

// Never deleted, so the handlers that capture the manager's address stay valid until the process
// ends.
MsgInfoManager& MsgInfoManager::Instance() {
    static MsgInfoManager* instance = new MsgInfoManager();
    return *instance;
}

void MsgInfoManager::ShowMsg(int msgID) {
    const MsgConfigInfo* row = ConfigReader::GetMsgInfo(msgID);
    if (!row) return;
    ShowMsg(row);
}

void MsgInfoManager::ShowMsg(const MsgConfigInfo* msginfo) {
    if (!msginfo) return;
    const MsgSettingConfigInfo* look = ConfigReader::GetMsgSettingInfo(msginfo->effect);
    if (!look) return;
    if (msginfo->msgType == static_cast<int>(MsgType::MsgType2)) {
        auto msg = std::make_unique<Msg>();
        // The row is copied, so a waiting message does not depend on the caller's pointer.
        msg->msgInfo = *msginfo;
        msg->msgID = msginfo->id;
        worldMsg.push_back(std::move(msg));
        CheckMsgEnd();
    } else if (msginfo->msgType == static_cast<int>(MsgType::MsgType1)) {
        if (!localMsg) localMsg = std::make_unique<Msg>();
        localMsg->Init();
        localMsg->MsgTypeTip(*msginfo, *look);
        if (onMsgShown) onMsgShown(*msginfo);
    }
}

void MsgInfoManager::CheckMsgEnd() {
    if (!currentIsEnd || worldMsg.empty()) return;
    std::unique_ptr<Msg> msg = std::move(worldMsg.front());
    worldMsg.pop_front();
    const MsgSettingConfigInfo* look = ConfigReader::GetMsgSettingInfo(msg->msgInfo.effect);
    if (!look) {
        // The look went away while the message waited: skip it.
        CheckMsgEnd();
        return;
    }
    currentWorld_ = std::move(msg);
    // Closed before Init and onMsgShown run, so a ShowMsg made from inside that handler queues
    // instead of replacing this message.
    currentIsEnd = false;
    currentWorld_->msgEndEvent = [this](Msg* m) { MsgEnd(m); };
    currentWorld_->Init();
    if (!currentWorld_->root || !currentWorld_->Content) {
        // Its layout could not be made: it never runs a tween that would end it, so it is
        // dropped here and the next one goes on.
        if (engine::GameObject* root = currentWorld_->root.get()) engine::Destroy(root);
        currentWorld_.reset();
        currentIsEnd = true;
        CheckMsgEnd();
        return;
    }
    // A separate copy, because MsgTypeTip assigns its argument to msgInfo.
    const MsgConfigInfo shown = currentWorld_->msgInfo;
    currentWorld_->MsgTypeTip(shown, *look);
    if (onMsgShown) onMsgShown(shown);
}

void MsgInfoManager::MsgEnd(Msg* msg) {
    if (msg != currentWorld_.get()) return;
    // Its layout goes at the end of the frame and the object itself at the next end: both
    // are still in use by the tween call that brought us here.
    if (engine::GameObject* root = msg->root.get()) engine::Destroy(root);
    // Has to precede CheckMsgEnd, which refills currentWorld_ while this message's end handler is
    // still on the call stack.
    ended_ = std::move(currentWorld_);
    currentIsEnd = true;
    CheckMsgEnd();
}

// ---------------------------------------------------------------- Msg

MsgInfoManager::Msg::~Msg() { ClearEvent(); }

// After a failed load root stays null, so the next call tries again. The frame is optional, but
// without a label MsgTypeTip shows nothing.
void MsgInfoManager::Msg::Init() {
    if (root) return;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(res);
    if (!prefab || !prefab->root) return;
    root = engine::Instantiate(prefab->root.get());
    Content = root->GetComponentInChildren<Label>(true);
    if (engine::Transform* f = root->transform()->Find("digitLable/frame")) frame = f->gameObject()->GetComponent<Sprite>();
}

void MsgInfoManager::Msg::MsgTypeTip(const MsgConfigInfo& info, const MsgSettingConfigInfo& setting) {
    msgInfo = info;
    msgID = info.id;
    // Kept as a copy because StartOut reads it later, when the ways in have finished.
    SettingEnd = setting;
    if (!root || !Content) return;
    // Set before SetLabelShow, which measures this text to size the frame.
    Content->setText(info.content);
    SetLabelShow();
    SetShowInfo();
}

void MsgInfoManager::Msg::SetLabelShow() {
    const MsgSettingConfigInfo& s = SettingEnd;
    Label* label = Content.get();
    label->setFontSize(s.font_size);
    label->setColor(s.color);
    // Table alphas run to 255 and the label's to 1: 51 becomes 0.2.
    label->setAlpha(s.alpha_start_in / Alpha);
    // A value out of range leaves the style alone, so the reused local tip keeps its previous one.
    if (s.font_effect >= 0 && s.font_effect <= static_cast<int>(engine::ui::Effect::Outline8))
        label->setEffectStyle(static_cast<engine::ui::Effect>(s.font_effect));
    label->setEffectColor(s.fontEffect_color);
    label->setEffectDistance(s.fontEffect_distance);
    label->setDepth(100);

    engine::Transform* t = root->transform();
    if (VantrelUI::Instance) {
        if (engine::Transform* camera = VantrelUI::Instance->CameraTransform()) t->SetParent(camera, false);
    }
    t->setLocalPosition(s.position_start_in);
    t->setLocalRotation(engine::Quaternion::Euler(s.rotation_start_in));
    t->setLocalScale(s.scale_start_in);
    // Needed on reuse, since ShowInfoEnd left the local tip inactive.
    root->SetActive(true);

    if (Sprite* f = frame.get()) {
        if (s.if_frame != 0) {
            const int units = static_cast<int>(engine::text::Utf16Length(label->text()));
            // Font size 30 with 5 UTF-16 units gives 30 * 5 + 80 = 230 wide and 30 + 15 = 45 high.
            f->SetDimensions(engine::SatAdd(engine::SatMul(s.font_size, units), 80), engine::SatAdd(s.font_size, 15));
            f->gameObject()->SetActive(true);
        } else {
            f->gameObject()->SetActive(false);
        }
    }
}

// Detaches the handlers of an interrupted run, so an old way out cannot hide a restarted tip. The
// destructor needs it too, because the handlers capture this. Delays go back to 0 because StartOut
// had set them to the stay time.
void MsgInfoManager::Msg::ClearEvent() {
    if (Tween* end = tweenEnd.get()) {
        end->delay = 0;
        end->onFinished.Remove(endToken_);
    }
    tweenEnd.reset();
    endToken_ = 0;
    Tween* tweens[4] = {UitPos.get(), UitRot.get(), UitSca.get(), UitAlp.get()};
    for (int i = 0; i < 4; ++i) {
        if (tweens[i]) {
            tweens[i]->delay = 0;
            tweens[i]->onFinished.Remove(inTokens_[i]);
        }
        inTokens_[i] = 0;
    }
}

void MsgInfoManager::Msg::SetShowInfo() {
    ClearEvent();
    const MsgSettingConfigInfo& s = SettingEnd;
    engine::GameObject* go = root.get();
    UitPos = TweenPosition::Begin(go, PhaseTime(s.position_time_in), s.position_end_in);
    UitRot = TweenRotation::Begin(go, PhaseTime(s.rotation_time_in), engine::Quaternion::Euler(s.rotation_end_in));
    UitSca = TweenScale::Begin(go, PhaseTime(s.scale_time_in), s.scale_end_in);
    // Alpha runs on the label's object, the other three on the root.
    UitAlp = TweenAlpha::Begin(Content->gameObject(), PhaseTime(s.alpha_time_in), s.alpha_end_in / Alpha);
    Tween* tweens[4] = {UitPos.get(), UitRot.get(), UitSca.get(), UitAlp.get()};
    for (int i = 0; i < 4; ++i) {
        if (!tweens[i]) continue;
        inTokens_[i] = tweens[i]->onFinished.AddOnce([this, i](Tween* t) {
            // The one-shot handler is spent, so its token is cleared before ClearEvent could use
            // it again.
            inTokens_[i] = 0;
            StartOut(t, i);
        });
    }
}

void MsgInfoManager::Msg::StartOut(Tween* tween, int which) {
    const MsgSettingConfigInfo& s = SettingEnd;
    engine::GameObject* go = tween->gameObject();
    Tween* out = nullptr;
    switch (which) {
        case 0: out = TweenPosition::Begin(go, PhaseTime(s.position_time_out), s.position_end_out); break;
        case 1: out = TweenRotation::Begin(go, PhaseTime(s.rotation_time_out), engine::Quaternion::Euler(s.rotation_end_out)); break;
        case 2: out = TweenScale::Begin(go, PhaseTime(s.scale_time_out), s.scale_end_out); break;
        default: out = TweenAlpha::Begin(go, PhaseTime(s.alpha_time_out), s.alpha_end_out / Alpha); break;
    }
    if (!out) return;
    // The stay counts from the end of this tween's own way in: 0.3 s in and a stay of 2 start the
    // way out at 2.3 s.
    out->delay = static_cast<float>(s.stayTime);
    // Only one tween may end the text, or MsgEnd would be reached several times. The earliest way
    // in to finish decides: 0.2 s in, a stay of 2 and 0.3 s out end it at about 2.5 s.
    if (!tweenEnd) {
        tweenEnd = out;
        endToken_ = out->onFinished.AddOnce([this](Tween*) {
            endToken_ = 0;
            ShowInfoEnd();
        });
    }
}

void MsgInfoManager::Msg::ShowInfoEnd() {
    tweenEnd.reset();
    if (root) root->SetActive(false);
    // A world message tells the manager, which destroys it; a local tip keeps its widget.
    if (msgEndEvent) {
        auto endEvent = msgEndEvent;
        endEvent(this);
    }
}

}  // namespace Vantrel
