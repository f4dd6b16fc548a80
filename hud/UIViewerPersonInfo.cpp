/*
 * Turns hero notices into what the spectator's heads show and into one shared selection. The
 * notice that lists a hero ties its account id to the head of its camp id; later notices find the
 * head through that table and redraw the part that changed, while the frame update runs the revive
 * counters. Button presses and the two camera calls end in SetPlayerInfo, which passes the
 * selection to the item panel, the skill panel and the follow camera. Camp id and death time are
 * read from the PlayerPersonData singleton, so they must be stored there before the event goes
 * out.
 */
#include "hud/UIViewerPersonInfo.h"

#include <limits>

#include "battle/Iplayer.h"
#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "hud/PlayerPersonData.h"
#include "hud/UIDragObCamera.h"
#include "hud/UIViewerPlayerPackage.h"
#include "hud/UIViewerSkillInfo.h"
#include "ui/ButtonOnPress.h"

using Vantrel::GameEntity::Iplayer;

namespace {
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::SetShown;
using Handler = Callback<UIViewerPersonInfo::Hero>;
}  // namespace

// A head starts with full bars and level 1 but hidden; OnUpdateHeroInfo uncovers portrait, bars
// and level once a hero's figures arrive. The widget references may be empty, hence the checks
// before they are used.
UIViewerPersonInfo::PersonHead::PersonHead(engine::Transform* t) {
    node = t ? t->gameObject() : nullptr;
    PlayerIcon = ComponentAt<engine::ui::Sprite>(t, "Position/Portrait");
    PlayerHp = ComponentAt<engine::ui::Sprite>(t, "Position/HP");
    PlayerMp = ComponentAt<engine::ui::Sprite>(t, "Position/MP");
    PlayerLevel = ComponentAt<engine::ui::Label>(t, "Position/Level");
    Frame = ComponentAt<engine::ui::Sprite>(t, "Position/Frame");
    GreyPut = ComponentAt<engine::ui::Sprite>(t, "Position/Death");
    DeathTime = ComponentAt<engine::ui::Label>(t, "Position/LabelCount");
    SetShown(GreyPut.get(), false);
    if (PlayerIcon) PlayerIcon->setSpriteName("");
    if (PlayerHp) PlayerHp->setFillAmount(1);
    if (PlayerMp) PlayerMp->setFillAmount(1);
    if (PlayerLevel) PlayerLevel->setText("1");
    SetShown(Frame.get(), false);
    SetShown(PlayerIcon.get(), false);
    SetShown(PlayerHp.get(), false);
    SetShown(PlayerMp.get(), false);
    SetShown(PlayerLevel.get(), false);
}

void UIViewerPersonInfo::OnEnable() {
    Instance = this;
    // OnEnable runs again whenever the component is switched back on. Without this flag a second
    // run would append another set of heads and bind the buttons twice.
    if (!built_) {
        built_ = true;
        const int n = transform()->childCount();
        for (int k = 0; k < n; ++k) {
            engine::Transform* t = transform()->Find("Player" + std::to_string(k + 1));
            // A head is added even when no child has that name, so index k keeps standing for camp
            // id k + 1.
            PersonList.emplace_back(t);
            if (auto* b = t ? t->gameObject()->GetComponent<ButtonOnPress>() : nullptr)
                b->AddListener(k, ButtonOnPress::HandleOnPress(this, &UIViewerPersonInfo::OnPress));
        }
    }
    // These are bound on every enable because OnDisable takes them off again; a handler added here
    // needs its matching line there.
    EventCenter::AddListener(EGameEvent::eGameEvent_PersonInitInfo, Handler(this, &UIViewerPersonInfo::InitViewPersonInfo));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroInfoChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroInfo));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroHpChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroHp));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroLvChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroLevel));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroMpChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroMp));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroDeathTime, Handler(this, &UIViewerPersonInfo::OnUpdateHeroDeathTime));
}

void UIViewerPersonInfo::OnDisable() {
    // Another instance may have registered itself since, and that one must stay.
    if (Instance.get() == this) Instance = nullptr;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PersonInitInfo, Handler(this, &UIViewerPersonInfo::InitViewPersonInfo));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroInfoChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroInfo));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroHpChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroHp));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroLvChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroLevel));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroMpChange, Handler(this, &UIViewerPersonInfo::OnUpdateHeroMp));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroDeathTime, Handler(this, &UIViewerPersonInfo::OnUpdateHeroDeathTime));
}

// Looks the head up by account id, not by record. The result points into PersonList, so it must
// not be kept across a change of that list; here the list grows in the first OnEnable alone.
UIViewerPersonInfo::PersonHead* UIViewerPersonInfo::HeadOf(const Hero& hero, const char* what) {
    if (!hero) return nullptr;
    auto it = PlayerInfoDict.find(hero->GameUserId);
    if (it != PlayerInfoDict.end() && it->second < PersonList.size()) {
        PersonHead& head = PersonList[it->second];
        // A hero listed before it came into sight was set up with a record of its own: the
        // head follows the record the battle keeps.
        if (head.Player.lock() != hero) head.Player = hero;
        return &head;
    }
    // Every hero of the battle has a head; a notice for another one is dropped.
    Debugger::Log(std::string("spectator heads: ") + what + " of " + std::to_string(hero->GameObjGUID) +
                  ", who is not in the battle, ignored");
    return nullptr;
}

// Camp id c owns head c - 1: id 3 fills PersonList[2] and stores index 2 under the hero's account
// id. Until this has run for a hero, HeadOf finds nothing and its other notices are dropped.
void UIViewerPersonInfo::InitViewPersonInfo(Hero hero) {
    const int c = Vantrel::GameData::PlayerPersonData::Instance().CampID;
    if (!hero) return;
    if (c < 1 || c > static_cast<int>(PersonList.size())) {
        Debugger::Log("spectator heads: no head for camp id " + std::to_string(c));
        return;
    }
    PersonHead& head = PersonList[static_cast<std::size_t>(c - 1)];
    // A head whose hero record is still alive keeps it, so a repeated notice changes nothing. The
    // head holds the record weakly and can be assigned anew once the record is gone.
    if (!head.Player.expired()) return;
    head.Player = hero;
    head.CampID = c;
    PlayerInfoDict[hero->GameUserId] = static_cast<std::size_t>(c - 1);
}

// Death is read from the bar, not from Hp: 150 of 600 gives 0.25 and hides cover and counter, 0 of
// 600 gives 0 and shows both. With HpMax 0 the division is skipped and the bar keeps its last
// fill, so a new head, filled to 1, is not drawn as dead.
void UIViewerPersonInfo::RefreshHp(PersonHead& head, const Iplayer& hero) {
    if (head.PlayerHp && hero.HpMax != 0) head.PlayerHp->setFillAmount(hero.Hp / hero.HpMax);
    const bool dead = head.PlayerHp && head.PlayerHp->fillAmount() <= 0;
    SetShown(head.GreyPut.get(), dead);
    SetShown(head.DeathTime.get(), dead);
}

void UIViewerPersonInfo::RefreshMp(PersonHead& head, const Iplayer& hero) {
    if (head.PlayerMp && hero.MpMax != 0) head.PlayerMp->setFillAmount(hero.Mp / hero.MpMax);
}

void UIViewerPersonInfo::RefreshLevel(PersonHead& head, const Iplayer& hero) {
    if (!head.PlayerLevel) return;
    std::string text;
    Vantrel::Hud::AppendInt(text, hero.Level);
    Vantrel::Hud::SetLabel(head.PlayerLevel.get(), text);
}

// A hero type without a row in the table leaves the portrait as it was.
void UIViewerPersonInfo::RefreshPortrait(PersonHead& head, const Iplayer& hero) {
    if (const HeroSelectConfigInfo* row = ConfigReader::HeroSelectXmlInfoDict().Find(hero.NpcGUIDType))
        if (head.PlayerIcon) head.PlayerIcon->setSpriteName(std::to_string(row->HeroSelectHead));
}

// The one notice that uncovers the widgets. Health, mana and level notices that come earlier still
// set their values, so those are already right when the head appears.
void UIViewerPersonInfo::OnUpdateHeroInfo(Hero hero) {
    PersonHead* head = HeadOf(hero, "hero info");
    if (!head) return;
    SetShown(head->PlayerIcon.get(), true);
    SetShown(head->PlayerHp.get(), true);
    SetShown(head->PlayerMp.get(), true);
    SetShown(head->PlayerLevel.get(), true);
    RefreshHp(*head, *hero);
    RefreshMp(*head, *hero);
    RefreshLevel(*head, *hero);
    RefreshPortrait(*head, *hero);
}

void UIViewerPersonInfo::OnUpdateHeroHp(Hero hero) {
    if (PersonHead* head = HeadOf(hero, "health")) RefreshHp(*head, *hero);
}

void UIViewerPersonInfo::OnUpdateHeroLevel(Hero hero) {
    if (PersonHead* head = HeadOf(hero, "level")) RefreshLevel(*head, *hero);
}

void UIViewerPersonInfo::OnUpdateHeroMp(Hero hero) {
    if (PersonHead* head = HeadOf(hero, "mana")) RefreshMp(*head, *hero);
}

void UIViewerPersonInfo::ShowTime(PersonHead& head) {
    if (!head.DeathTime) return;
    std::string text;
    Vantrel::Hud::AppendInt(text, head.time);
    Vantrel::Hud::SetLabel(head.DeathTime.get(), text);
}

void UIViewerPersonInfo::OnUpdateHeroDeathTime(Hero hero) {
    // One field for all heads, overwritten by each notice; the count that runs down is the head's
    // own time.
    StartTime = static_cast<float>(Vantrel::GameData::PlayerPersonData::Instance().DeathTime);
    PersonHead* head = HeadOf(hero, "death time");
    if (!head) return;
    if (StartTime <= 0) {
        StartTime -= 1;
        head->time = static_cast<int>(StartTime);
        ShowTime(*head);
    }
    head->isDownTime = true;
    head->time = static_cast<int>(StartTime);
    ShowTime(*head);
}

// CurrTime is the moment of the head's last step, so its count falls at most once a second: 3 goes
// to 2, 1, 0, and at 0 isDownTime ends it. The label is rewritten even while RefreshHp keeps it
// hidden.
void UIViewerPersonInfo::Update() {
    const float now = engine::Time::time();
    for (PersonHead& head : PersonList) {
        if (head.Player.expired() || !head.isDownTime || now - head.CurrTime < 1) continue;
        head.time -= 1;
        head.CurrTime = now;
        ShowTime(head);
        if (head.time <= 0) head.isDownTime = false;
    }
}

// The pressed flag is ignored, so whichever notice the button sends selects the hero. A head
// without a living record does nothing and leaves the old selection and frame in place.
void UIViewerPersonInfo::OnPress(int index, bool) {
    if (index < 0 || index >= static_cast<int>(PersonList.size())) return;
    Hero hero = PersonList[static_cast<std::size_t>(index)].Player.lock();
    if (!hero) return;
    if (UIDragObCamera* drag = UIDragObCamera::Instance.get()) drag->canUse = true;
    // All frames go off first, so that just the pressed head's is lit afterwards.
    for (PersonHead& head : PersonList) SetShown(head.Frame.get(), false);
    SetCurrClickPlayer = hero;
    SetShown(PersonList[static_cast<std::size_t>(index)].Frame.get(), true);
    SetPlayerInfo(index, hero);
}

// The panels get the hero found at the index, the camera gets the argument, so both must name the
// same hero. Callers may pass SetCurrClickPlayer itself, in which case the assignment below
// changes the argument too. An index out of range keeps the previous selection.
void UIViewerPersonInfo::SetPlayerInfo(int index, const Hero& hero) {
    if (index >= 0 && index < static_cast<int>(PersonList.size()))
        SetCurrClickPlayer = PersonList[static_cast<std::size_t>(index)].Player.lock();
    if (UIViewerPlayerPackage* items = UIViewerPlayerPackage::Instance.get()) items->InfoPlayerPackage(SetCurrClickPlayer);
    if (UIViewerSkillInfo* skills = UIViewerSkillInfo::Instance.get()) skills->InfoPlayerSkill(SetCurrClickPlayer);
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) {
        follow->setEnabled(true);
        // A hero without a scene object leaves the camera on its former target.
        if (hero && hero->realObject) follow->target = hero->realObject->transform();
    }
    if (Vantrel::Hud::Reporting() && SetCurrClickPlayer)
        Vantrel::Hud::Report("spectator follows", std::to_string(SetCurrClickPlayer->GameObjGUID));
}

// With heads 2, 3 and 5 filled, bestCamp ends as 2 and SetPlayerInfo gets index 1, the same head
// as best, because InitViewPersonInfo keeps CampID equal to index + 1. With no living record the
// selection stays untouched.
void UIViewerPersonInfo::SetInitCamearHead() {
    int best = -1;
    int bestCamp = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(PersonList.size()); ++i) {
        const PersonHead& head = PersonList[static_cast<std::size_t>(i)];
        if (head.Player.expired() || head.CampID > 6) continue;
        if (head.CampID <= bestCamp) {
            bestCamp = head.CampID;
            best = i;
        }
    }
    if (best < 0) return;
    SetCurrClickPlayer = PersonList[static_cast<std::size_t>(best)].Player.lock();
    if (SetCurrClickPlayer) SetPlayerInfo(bestCamp - 1, SetCurrClickPlayer);
}

// Finds the head by comparing records, then runs the whole selection again, which switches the
// follow camera back on. Nothing happens when no hero is selected or no head holds that record.
void UIViewerPersonInfo::SetCurrCamearLockHead() {
    for (const PersonHead& head : PersonList)
        if (SetCurrClickPlayer && head.Player.lock() == SetCurrClickPlayer) {
            SetPlayerInfo(head.CampID - 1, SetCurrClickPlayer);
            return;
        }
}

// SetCurrClickPlayer stays, so SetCurrCamearLockHead can still return to the hero.
void UIViewerPersonInfo::SetVib() {
    for (PersonHead& head : PersonList) SetShown(head.Frame.get(), false);
}
