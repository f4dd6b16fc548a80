/*
 * Builds the registration form from its layout, fills the head strip from the head configuration
 * and sends nickname, head and sex once the checks pass. InitWidget has to run before the other
 * methods have widgets to work on: it sorts the configured heads by sex, makes one strip item per
 * configuration row and hooks up the input. Switching sex reuses those items with other icons and
 * locks the commit button until a head is tapped. IsFirstInput marks the name field as still
 * holding its starting text, and lastToggle remembers the tapped head so the highlight can return
 * after a drag.
 */
#include "shell/UserInfoWindow.h"

#include <algorithm>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "config/RandomNameData.h"
#include "core/CTools.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/BoxCollider.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/IGuideTaskManager.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// Item names count from 1 while indices count from 0, so index 0 finds "Head1". The pattern must
// match the name CreateHead gives.
engine::Transform* ItemAt(engine::GameObject* panel, int i) {
    return panel ? panel->transform()->Find("Head" + std::to_string(i + 1)) : nullptr;
}
// Whether `text` contains `word`, ignoring letter case.
bool ContainsWord(const std::string& text, const std::string& word) {
    // An empty word would be found at position 0 of every name and so refuse them all.
    if (word.empty()) return false;
    const std::string t = engine::text::ToLowerAscii(text);
    const std::string w = engine::text::ToLowerAscii(word);
    return t.find(w) != std::string::npos;
}
}  // namespace

UserInfoWindow::UserInfoWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameUserUI;
    mResident = false;
}

void UserInfoWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_UserEnter, Callback<>(this, &UserInfoWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_UserExit, Callback<>(this, &UserInfoWindow::Hide));
}

// Removes the same object and method pairs that Init adds; the two lists must stay in step.
void UserInfoWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UserEnter, Callback<>(this, &UserInfoWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UserExit, Callback<>(this, &UserInfoWindow::Hide));
}

void UserInfoWindow::InitWidget() {
    spriteHead = ChildComponent<engine::ui::Sprite>("Headselect/Background");
    pass = Child("Pass");
    noPass = Child("Nopass");
    nickNameInput = ChildComponent<engine::ui::InputField>("Nickname");
    boySelect = ChildComponent<engine::ui::Toggle>("Sex/Male");
    girlSelect = ChildComponent<engine::ui::Toggle>("Sex/Female");
    tip = Child("Tips1");
    labelTip = ChildComponent<engine::ui::Label>("Tips1/Label");
    labelTip2 = ChildComponent<engine::ui::Label>("Tips2/Label");
    view = Child("Head");
    scrollView = ChildComponent<engine::ui::ScrollView>("Head");
    headPanel = Child("Head/Panel");
    selectObj = Child("Head/Highlight");
    arrowObj = Child("Head/Highlight/Arrow");
    submitBtn = ChildComponent<ButtonOnPress>("Commit");
    arrowLeftRight[0] = Child("Arrow/Left");
    arrowLeftRight[1] = Child("Arrow/Right");
    btnDice = ChildComponent<ButtonOnPress>("RandomName");
    if (boySelect) boySelect->group = sexSelectGroup;
    if (girlSelect) girlSelect->group = sexSelectGroup;

    // The lists are only appended to below, so without clearing them a second layout would list
    // every head twice and keep references to the old items.
    headsBoy.clear();
    headsGirl.clear();
    headList.clear();
    lastToggle.reset();
    // A new layout starts on the boy toggle with the boys' heads: the sex sent follows it,
    // not the choice made on a layout of an earlier registration (a log-out keeps the window).
    isBoy = 1;
    // The order matters: CreateHead needs the row count and boys' list from FindHeroHead, and the
    // head listeners further down need the headList that CreateHead fills.
    FindHeroHead();
    CreateHead();
    SetSubmitEnabled(false);

    if (view) {
        auto* strip = engine::ui::EventListener::Get(view.get());
        strip->onPress.Add([this](engine::GameObject* go, bool pressed) { OnPress(go, pressed); });
        strip->onDragStart.Add([this](engine::GameObject* go) { OnDragStart(go); });
    }
    if (nickNameInput)
        engine::ui::EventListener::Get(nickNameInput->gameObject())
            ->onSelect.Add([this](engine::GameObject* go, bool selected) { ResetDefaultInput(go, selected); });
    for (auto* toggle : {boySelect.get(), girlSelect.get()}) {
        if (!toggle) continue;
        // SelectSex ignores the toggle being switched off, but the selection is cleared on either
        // change, so a head has to be tapped again before committing.
        toggle->onChange.Add([this](engine::ui::Toggle* t) {
            SelectSex(t);
            ClearSelectStatue();
        });
    }
    // The button's index comes back to SelectHead as `ie`, which finds the strip item by it.
    for (std::size_t i = 0; i < headList.size(); ++i)
        if (headList[i])
            headList[i]->AddListener(static_cast<int>(i), GuiBase::HandleOnPress(this, &UserInfoWindow::SelectHead));
    if (submitBtn) submitBtn->AddListener(GuiBase::HandleOnPress(this, &UserInfoWindow::SubmitRegister));
}

// Type 1 lists a head for boys and type 2 for girls; a row with both lands in both lists, and a
// row without types is counted but not listed. A row adds at most one entry per list, so rows_ is
// never smaller than either list.
void UserInfoWindow::FindHeroHead() {
    rows_ = 0;
    for (const auto& [id, row] : ConfigReader::HeadSelectXmlInfoDict()) {
        ++rows_;
        if (!row.HeroHeadType) continue;
        const auto& types = *row.HeroHeadType;
        if (std::find(types.begin(), types.end(), 1) != types.end()) headsBoy.push_back(id);
        if (std::find(types.begin(), types.end(), 2) != types.end()) headsGirl.push_back(id);
    }
}

std::string UserInfoWindow::HeadSprite(int headId) const {
    const HeadSelectConfigInfo* row = ConfigReader::HeadSelectXmlInfoDict().Find(headId);
    return row ? row->HeroHeadAtlas_Num : std::string();
}

// Makes rows_ items, enough for the longer of the two lists. With 5 rows and 3 boys' heads, Head1
// to Head3 get icons while Head4 and Head5 are made but hidden, for showHeroHead to switch on when
// a list needs them.
void UserInfoWindow::CreateHead() {
    if (!headPanel) return;
    for (int i = 0; i < rows_; ++i) {
        engine::GameObject* item = LoadUiResource::AddChildObject(headPanel->transform(), kHeadLayout);
        if (!item) return;
        item->setName("Head" + std::to_string(i + 1));
        if (i < static_cast<int>(headsBoy.size())) {
            if (engine::Transform* s = item->transform()->Find("Portrait/Sprite"))
                if (auto* sprite = s->gameObject()->GetComponent<engine::ui::Sprite>())
                    sprite->setSpriteName(HeadSprite(headsBoy[static_cast<std::size_t>(i)]));
            headList.emplace_back(item->GetComponent<ButtonOnPress>());
        } else {
            item->SetActive(false);
        }
    }
    if (auto* grid = headPanel->GetComponent<engine::ui::Grid>()) grid->Reposition();
}

void UserInfoWindow::OnEnable() {
    if (labelTip2) {
        auto* t = engine::ui::TweenAlpha::Begin(labelTip2->gameObject(), 1.0f, 0.1f);
        t->method = engine::ui::TweenMethod::EaseOut;
        t->style = engine::ui::TweenStyle::PingPong;
        tween = t;
    }
    ShowTip(nullName);
    // The starting text is ordinary field content, so this flag alone tells it from a typed name;
    // SubmitRegister refuses while it is set.
    IsFirstInput = true;
    if (arrowObj) {
        engine::Vector3 p = arrowObj->transform()->localPosition();
        auto* t = engine::ui::TweenPosition::Begin(arrowObj.get(), during, engine::Vector3(p.x, p.y + yTween, p.z));
        t->method = engine::ui::TweenMethod::EaseIn;
        t->style = engine::ui::TweenStyle::PingPong;
    }
    SetShown(arrowLeftRight[0], false);
    SetShown(arrowLeftRight[1], true);
    if (nickNameInput) nickNameInput->setValue(kInitialName);
    SetShown(noPass, false);
    SetShown(pass, false);
    // Paired with the removal in OnDisable, so reopening the window does not stack listeners.
    if (btnDice) btnDice->AddListener(GuiBase::HandleOnPress(this, &UserInfoWindow::RandNickName));
    // With fewer than three heads the last one carries the highlight.
    if (!headList.empty()) {
        // Five heads give index 2, two heads give index 1. The empty test above keeps size() - 1
        // from wrapping around.
        const std::size_t third = std::min<std::size_t>(2, headList.size() - 1);
        // This is no selection: lastToggle and spriteHead stay as they are.
        if (headList[third]) PlaceHighlight(headList[third]->gameObject());
    }
    // The guide's first line, the registration's own steps, opens with this screen.
    GuideDate::IGuideTaskManager::Instance().SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerRegister);
}

void UserInfoWindow::OnDisable() {
    // A ping-pong tween has no end of its own, so it is destroyed here; OnEnable begins a new one.
    if (tween) engine::DestroyImmediate(tween.get());
    tween.reset();
    IsFirstInput = true;
    SetShown(tip, false);
    if (btnDice) btnDice->RemoveListener(GuiBase::HandleOnPress(this, &UserInfoWindow::RandNickName));
}

void UserInfoWindow::ShowTip(const char* text) {
    SetShown(tip, true);
    if (labelTip) labelTip->setText(text);
}

void UserInfoWindow::SetSubmitEnabled(bool on) {
    if (!submitBtn) return;
    submitBtn->setEnabled(on);
    if (auto* hit = submitBtn->gameObject()->GetComponent<engine::BoxCollider>()) hit->setEnabled(on);
}

// Uses world positions because the highlight and the strip items have different parents in the
// layout.
void UserInfoWindow::PlaceHighlight(engine::GameObject* item) {
    if (!selectObj || !item) return;
    selectObj->transform()->setPosition(item->transform()->position());
    selectObj->SetActive(true);
}

// A drawn name counts as input: clearing the flag lets it be committed and keeps ResetDefaultInput
// from wiping it when the field is selected.
void UserInfoWindow::RandNickName(int, bool) {
    if (nickNameInput) nickNameInput->setValue(RandomNameData::Instance().GetRandName());
    IsFirstInput = false;
    SetShown(tip, false);
}

// Only the first selection empties the field; later ones keep what was typed. When the field is
// left, the name is checked only if no tip is already showing.
void UserInfoWindow::ResetDefaultInput(engine::GameObject*, bool selected) {
    if (selected) {
        if (IsFirstInput && nickNameInput) {
            nickNameInput->setValue("");
            nickNameInput->setDefaultText("");
        }
        IsFirstInput = false;
        SetShown(tip, false);
    } else if (!tip || !tip->activeSelf()) {
        CheckNameInput();
    }
}

// A missing field counts as an empty name, so after a true result SubmitRegister can read the
// field without testing it. Success also ends the guide's nickname step, whether the check came
// from leaving the field or from committing.
bool UserInfoWindow::CheckNameInput() {
    const std::string name = nickNameInput ? nickNameInput->value() : std::string();
    if (name.empty()) {
        ShowTip(nullName);
        return false;
    }
    if (CTools::CheckName(name)) {
        GuideDate::IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEent_UIGuideInputNickNameEnd);
        return true;
    }
    ShowTip(invalideName);
    return false;
}

// isBoy holds 1 for boys and 2 for girls, the same numbers FindHeroHead sorts by, and goes out as
// the sex.
void UserInfoWindow::SelectSex(engine::ui::Toggle* toggle) {
    if (!toggle || !toggle->value() || toggle->group != sexSelectGroup) return;
    if (toggle == boySelect.get()) {
        isBoy = 1;
        showHeroHead(headsBoy);
    } else if (toggle == girlSelect.get()) {
        isBoy = 2;
        showHeroHead(headsGirl);
    }
}

void UserInfoWindow::ClearSelectStatue() {
    SetShown(selectObj, false);
    SetSubmitEnabled(false);
}

// Puts new icons on the existing items instead of making new ones. With 5 rows and a list of 2,
// Head1 and Head2 are shown and the other three hidden, before the grid lays them out again.
void UserInfoWindow::showHeroHead(const std::vector<int>& list) {
    for (int i = 0; i < rows_; ++i) {
        engine::Transform* item = ItemAt(headPanel.get(), i);
        if (!item) continue;
        const bool shown = i < static_cast<int>(list.size());
        item->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (engine::Transform* s = item->Find("Portrait/Sprite"))
            if (auto* sprite = s->gameObject()->GetComponent<engine::ui::Sprite>())
                sprite->setSpriteName(HeadSprite(list[static_cast<std::size_t>(i)]));
    }
    if (headPanel)
        if (auto* grid = headPanel->GetComponent<engine::ui::Grid>()) {
            grid->setEnabled(true);
            grid->Reposition();
        }
    // Back to the start, then pushed out so the strip springs back inside its bounds.
    if (engine::ui::ScrollView* strip = scrollView.get()) {
        strip->ResetPosition();
        GameDefine::GameMethod::ScrollViewTweenPosition(strip, 700);
    }
}

// Copies the icon the item currently shows, so the tap needs no knowledge of which sex's list is
// on display. SubmitRegister later reads the head number from spriteHead.
void UserInfoWindow::SelectHead(int ie, bool) {
    engine::Transform* item = ItemAt(headPanel.get(), ie);
    if (!item) return;
    if (engine::Transform* s = item->Find("Portrait/Sprite"))
        if (auto* sprite = s->gameObject()->GetComponent<engine::ui::Sprite>())
            if (spriteHead) spriteHead->setSpriteName(sprite->spriteName());
    PlaceHighlight(item->gameObject());
    lastToggle = item->gameObject();
    SetSubmitEnabled(true);
    GuideDate::IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectHeadEnd);
}

void UserInfoWindow::OnPress(engine::GameObject*, bool pressed) {
    if (pressed) {
        SetShown(selectObj, false);
        inDrag = true;
        return;
    }
    // On release the highlight returns to the tapped head at its present position, which scrolling
    // may have changed.
    if (engine::GameObject* chosen = lastToggle.get()) PlaceHighlight(chosen);
    else SetShown(selectObj, false);
    inDrag = false;
}

void UserInfoWindow::OnDragStart(engine::GameObject*) {
    engine::ui::ScrollView* strip = scrollView.get();
    engine::ui::Panel* panel = strip ? strip->panel() : nullptr;
    if (!panel) return;
    const engine::Bounds b = strip->bounds();
    engine::Vector3 offset = panel->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    // Only the axes the strip scrolls along count.
    if (!strip->canMoveHorizontally()) offset.x = 0;
    if (!strip->canMoveVertically()) offset.y = 0;
    // An offset.x of 12 shows only the left arrow and -12 only the right one; a length of 0.5 or
    // less shows both.
    if (offset.magnitude() > 0.5f) {
        SetShown(arrowLeftRight[0], offset.x > 0);
        SetShown(arrowLeftRight[1], !(offset.x > 0));
    } else {
        SetShown(arrowLeftRight[0], true);
        SetShown(arrowLeftRight[1], true);
    }
}

// The flag is tested first, since the starting text could otherwise be judged as a name. The
// banned words come next, matched anywhere in the name.
void UserInfoWindow::SubmitRegister(int, bool) {
    if (IsFirstInput || !CheckNameInput()) {
        SetShown(noPass, true);
        MsgInfoManager::Instance().ShowMsg(10000);
        return;
    }
    const std::string name = nickNameInput->value();
    for (const std::string& word : GameDefine::GameMethod::split) {
        if (ContainsWord(name, word)) {
            MsgInfoManager::Instance().ShowMsg(-130861);
            return;
        }
    }
    // Taken only after the name has passed, so a refused name does not use up the guard; if it is
    // not granted, nothing is sent.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskComleteUserInfo)) return;
    GuideDate::IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideCommitRegisterEnd);
    // The number sent is the sprite's name read as an integer, not the configuration row's id:
    // "12" sends 12, and a name that is no number sends 0.
    const int headId = spriteHead ? engine::text::ParseInt32(spriteHead->spriteName()).value_or(0) : 0;
    CGLCtrl_GameLogic::Instance().GameCompleteBaseInfo(
        "", std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()), headId,
        static_cast<std::uint8_t>(isBoy));
}

}  // namespace Vantrel::View
