/*
 * Keeps the spectator's score board and, in a second window, the kill totals, base health bars and
 * match clock. SetInfoInit registers a hero once; the setters for single values go through Change,
 * which updates the records in AllBlueTeam and redraws the rows from them. SetDeadInfo also hands
 * both sides' kill totals to UIViewerGameRecord. The two windows reach each other through their
 * Instance and take turns: a press on one arrow slides the board and leaves just the other arrow
 * able to take presses.
 */
#include "hud/UIViewerBattleInfo.h"

#include <algorithm>

#include "battle/EntityManager.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "core/Debugger.h"
#include "core/GameMethod.h"
#include "core/GameTimeData.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "ui/ButtonOnPress.h"

namespace {
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::SetInt;
// Switches only the collider, so a disabled arrow stays in view but takes no presses.
void SetArrow(ButtonOnPress* arrow, bool on) {
    if (auto* box = arrow ? arrow->gameObject()->GetComponent<engine::BoxCollider>() : nullptr) box->setEnabled(on);
}
}  // namespace

// ---------------------------------------------------------------- the score board

UIViewerBattleInfo::UIBattleInfo::UIBattleInfo(engine::Transform* row) {
    PlayerNameLabel = ComponentAt<engine::ui::Label>(row, "Name/Label");
    PlayerLevelLabel = ComponentAt<engine::ui::Label>(row, "Level");
    PlayerKillsLabel = ComponentAt<engine::ui::Label>(row, "Kill");
    PlayerDeathLabel = ComponentAt<engine::ui::Label>(row, "Death");
    PlayerCp = ComponentAt<engine::ui::Label>(row, "CP");
    PlayerFarm = ComponentAt<engine::ui::Label>(row, "Fram");
    PlayerIcon = ComponentAt<engine::ui::Sprite>(row, "HeadPhoto/Head");
    for (auto* l : {PlayerNameLabel.get(), PlayerLevelLabel.get(), PlayerKillsLabel.get(), PlayerDeathLabel.get(),
                    PlayerCp.get(), PlayerFarm.get()})
        if (l) l->setText("");
    if (PlayerIcon) PlayerIcon->setSpriteName("");
}

void UIViewerBattleInfo::Awake() {
    Instance = this;
    engine::Transform* temp = transform()->Find("temp");
    ObjTran = temp ? temp->gameObject() : nullptr;
    BtnOnPress = ComponentAt<ButtonOnPress>(transform(), "Arrow");
    engine::Transform* team = transform()->Find("temp/Team/BlueTeam");
    const int n = team ? team->childCount() : 0;
    // Player1 goes to index 0, Player2 to index 1 and so on; Redraw finds a hero's row by this
    // order.
    for (int i = 1; i <= n; ++i) BattleInfoList.emplace_back(team->Find("Player" + std::to_string(i)));
}

void UIViewerBattleInfo::OnEnable() {
    if (ButtonOnPress* arrow = BtnOnPress.get()) {
        // Taking the listener off first keeps it single when the window is enabled more than once;
        // otherwise one press would run OnPress twice.
        arrow->RemoveListener(ButtonOnPress::HandleOnPress(this, &UIViewerBattleInfo::OnPress));
        arrow->AddListener(0, ButtonOnPress::HandleOnPress(this, &UIViewerBattleInfo::OnPress));
    }
}

void UIViewerBattleInfo::SetInfoInit(std::uint64_t icon, const std::string& name, int level, int kills, int death,
                                     Vantrel::GameEntity::EntityCampType, int campID) {
    // PlayerIcon serves as the hero's id. A second call for the same id changes nothing, so a
    // repeated notice neither adds a record nor resets its counts.
    for (const BattleInfo& h : AllBlueTeam)
        if (h.PlayerIcon == icon) return;
    BattleInfo h;
    h.PlayerName = name;
    h.PlayerLevel = level;
    h.PlayerKills = kills;
    h.PlayerDeath = death;
    h.PlayerIcon = icon;
    h.CampID = campID;
    AllBlueTeam.push_back(std::move(h));
    SetLevelInfo(icon, level);
}

// Redraws the rows of all heroes, not just the changed one: Redraw leaves some cells alone while a
// hero's entity is missing, and a later change to another hero then fills them in. An unknown id
// alters no record and is logged.
template <typename Set>
void UIViewerBattleInfo::Change(std::uint64_t id, Set set, const char* what) {
    bool known = false;
    for (BattleInfo& h : AllBlueTeam) {
        if (h.PlayerIcon == id) {
            set(h);
            known = true;
        }
        Redraw(h);
    }
    if (!known) Debugger::Log(std::string("spectator board: ") + what + " of hero " + std::to_string(id) + ", who is not in the battle");
}

void UIViewerBattleInfo::SetKillInfo(std::uint64_t SGUID, int kill) {
    Change(SGUID, [kill](BattleInfo& h) { h.PlayerKills = kill; }, "kills");
}
void UIViewerBattleInfo::SetLevelInfo(std::uint64_t SGUID, int level) {
    Change(SGUID, [level](BattleInfo& h) { h.PlayerLevel = level; }, "level");
}
void UIViewerBattleInfo::SetCpInfo(std::uint64_t SGUID, int cp) {
    Change(SGUID, [cp](BattleInfo& h) { h.PlayerCP = cp; }, "CP");
}
void UIViewerBattleInfo::SetFarmInfo(std::uint64_t SGUID, int farm) {
    Change(SGUID, [farm](BattleInfo& h) { h.PlayerFarm = farm; }, "farm");
}
void UIViewerBattleInfo::SetDeadInfo(std::uint64_t SGUID, int dead) {
    Change(SGUID, [dead](BattleInfo& h) { h.PlayerDeath = dead; }, "deaths");
    if (UIViewerGameRecord* record = UIViewerGameRecord::Instance.get())
        record->SetShowAllKills(std::to_string(BlueAllKillsEnemy(1)), std::to_string(BlueAllKillsEnemy(0)));
}

// AllBlueTeam holds both sides, told apart by CampID: odd for i = 0, even and above zero
// otherwise. With 4 and 2 kills at CampID 1 and 3, and 5 at CampID 2, the results are 6 for 0 and
// 5 for 1. The wide sum is clamped before it is narrowed to int.
int UIViewerBattleInfo::BlueAllKillsEnemy(int i) const {
    long long sum = 0;
    for (const BattleInfo& h : AllBlueTeam)
        if (i == 0 ? h.CampID % 2 != 0 : h.CampID % 2 == 0 && h.CampID > 0) sum += h.PlayerKills;
    return static_cast<int>(std::clamp<long long>(sum, 0, 0x7fffffff));
}

void UIViewerBattleInfo::Redraw(const BattleInfo& h) {
    // CampID counts rows from 1, so 0 or an id past the layout's rows is skipped. The wider type
    // keeps the subtraction from overflowing.
    const long long r = static_cast<long long>(h.CampID) - 1;
    if (r < 0 || r >= static_cast<long long>(BattleInfoList.size())) return;
    UIBattleInfo& ui = BattleInfoList[static_cast<std::size_t>(r)];
    SetInt(ui.PlayerLevelLabel.get(), h.PlayerLevel);
    Vantrel::Hud::SetLabel(ui.PlayerNameLabel.get(), h.PlayerName);
    // Level and name show at once from the record; the other cells wait until the hero's entity
    // exists, whose type also picks the head icon.
    auto entity = Vantrel::GameEntity::EntityManager::Find(h.PlayerIcon);
    if (!entity) return;
    SetInt(ui.PlayerDeathLabel.get(), h.PlayerDeath);
    SetInt(ui.PlayerKillsLabel.get(), h.PlayerKills);
    SetInt(ui.PlayerCp.get(), h.PlayerCP);
    SetInt(ui.PlayerFarm.get(), h.PlayerFarm);
    if (const HeroSelectConfigInfo* head = ConfigReader::HeroSelectXmlInfoDict().Find(static_cast<std::int32_t>(entity->ObjTypeID)))
        if (ui.PlayerIcon) ui.PlayerIcon->setSpriteName(std::to_string(head->HeroSelectHead));
}

void UIViewerBattleInfo::OnPress(int, bool) {
    if (UIViewerGameRecord* record = UIViewerGameRecord::Instance.get()) SetArrow(record->BtnOnPress.get(), true);
    SetArrow(BtnOnPress.get(), false);
    engine::ui::TweenPosition* tween = engine::ui::TweenPosition::Begin(gameObject(), 0.7f, {kBoardX, 380, 0});
    if (!tween) return;
    // A slide cut short still has its handler waiting. Left in place, a handler from SlideStep
    // would start the next downward step when this slide ends.
    if (slideToken_ != 0) tween->onFinished.Remove(slideToken_);
    tween->method = engine::ui::TweenMethod::Linear;
    uit = tween;
    slideToken_ = tween->onFinished.Add([this](engine::ui::Tween* t) {
        t->onFinished.Remove(slideToken_);
        slideToken_ = 0;
        if (engine::GameObject* body = ObjTran.get()) body->SetActive(true);
    });
}

void UIViewerBattleInfo::SlideDown() {
    if (UIViewerGameRecord* record = UIViewerGameRecord::Instance.get()) SetArrow(record->BtnOnPress.get(), false);
    SetArrow(BtnOnPress.get(), true);
    SlideStep(0);
}

void UIViewerBattleInfo::SlideStep(int step) {
    struct Step {
        float y, time;
        engine::ui::TweenMethod method;
    };
    // The board drops past its resting place to -190, rebounds to -126 and settles at -136, 1.0 s
    // in all. The limit in the test below is the number of entries and must change with them.
    static constexpr Step steps[] = {{-190, 0.4f, engine::ui::TweenMethod::EaseInOut},
                                     {-126, 0.3f, engine::ui::TweenMethod::EaseOut},
                                     {-136, 0.3f, engine::ui::TweenMethod::EaseOut}};
    if (step >= 3) return;
    engine::ui::TweenPosition* tween = engine::ui::TweenPosition::Begin(gameObject(), steps[step].time, {kBoardX, steps[step].y, 0});
    if (!tween) return;
    if (slideToken_ != 0) tween->onFinished.Remove(slideToken_);
    tween->method = steps[step].method;
    uit = tween;
    slideToken_ = tween->onFinished.Add([this, step](engine::ui::Tween* t) {
        t->onFinished.Remove(slideToken_);
        // Cleared before the next step starts, since SlideStep stores the new handler's token in
        // this same field; clearing it afterwards would lose that token.
        slideToken_ = 0;
        SlideStep(step + 1);
    });
}

// ---------------------------------------------------------------- the game record

void UIViewerGameRecord::Awake() {
    Instance = this;
    BtnOnPress = ComponentAt<ButtonOnPress>(transform(), "Arrow");
    if (ButtonOnPress* arrow = BtnOnPress.get())
        arrow->AddListener(0, ButtonOnPress::HandleOnPress(this, &UIViewerGameRecord::OnButtonPress));
    AllRedKills = ComponentAt<engine::ui::Label>(transform(), "Panel/Kill/Spirit/KillLabel");
    AllBuleKills = ComponentAt<engine::ui::Label>(transform(), "Panel/Kill/Undeath/KillLabel");
    TimeLabel = ComponentAt<engine::ui::Label>(transform(), "Panel/Time/TimeLabel");
    greenHp = ComponentAt<engine::ui::Sprite>(transform(), "Panel/zcxt_s/Sprite");
    redHp = ComponentAt<engine::ui::Sprite>(transform(), "Panel/zcxt_d/Sprite");
    SetShowAllKills("0", "0");
}

// The first value goes to AllBuleKills and the second to AllRedKills. From SetDeadInfo, this puts
// the total of the even CampIDs in AllBuleKills and that of the odd ones in AllRedKills.
void UIViewerGameRecord::SetShowAllKills(const std::string& red, const std::string& bule) {
    Vantrel::Hud::SetLabel(AllRedKills.get(), bule);
    Vantrel::Hud::SetLabel(AllBuleKills.get(), red);
    if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("spectator kills", bule + " : " + red);
}

void UIViewerGameRecord::OnButtonPress(int, bool) {
    if (UIViewerBattleInfo* board = UIViewerBattleInfo::Instance.get()) board->SlideDown();
}

void UIViewerGameRecord::Update() {
    using Vantrel::GameEntity::EntityCampType;
    auto fill = [](engine::ui::Sprite* bar, EntityCampType camp) {
        auto base = Vantrel::GameEntity::EntityManager::GetHomeBase(camp);
        // A maximum of 0 is passed over because it would divide by zero; the bar then keeps its
        // last fill, as it does when no base is found.
        if (bar && base && base->HpMax != 0) bar->setFillAmount(base->Hp / base->HpMax);
    };
    fill(greenHp.get(), EntityCampType::CampTypeA);
    fill(redHp.get(), EntityCampType::CampTypeB);
    deltaTime += engine::Time::deltaTime();
    const GameTimeData& clock = GameTimeData::Instance();
    // The bars above are refreshed on each call, the clock text only once more than a second has
    // gathered in deltaTime. Time gathered before the start tag is kept, so the first text can
    // come right after the start.
    if (!clock.GetStartTag() || deltaTime <= 1) return;
    // Held between 0 and 99 hours before it is split: 3725 s gives 1 hour, 2 minutes and 5
    // seconds.
    const long long total = std::clamp<long long>(clock.gametTime.count(), 0, 99 * 3600);
    const std::string text = GameDefine::GameMethod::GetCurrSystemTime(static_cast<int>(total / 3600),
                                                                         static_cast<int>(total / 60 % 60),
                                                                         static_cast<int>(total % 60));
    if (Vantrel::Hud::SetLabel(TimeLabel.get(), text) && Vantrel::Hud::Reporting() && total % 10 == 0)
        Vantrel::Hud::Report("spectator clock", text);
    deltaTime = 0;
}
