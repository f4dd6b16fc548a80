/*
 * Runs the battle information board with its three tabs: team records, the local hero's attributes
 * and the settings. Init ties showing and hiding to the controller's events, InitWidget finds the
 * widgets by path and applies the saved switches, and OnEnable fills the tab that is already
 * checked. Record events refill the rows from BattleingData, while the attribute page is requested
 * when its tab opens and filled when the answer's event arrives. Each switch keeps its state in a
 * bool member that is mirrored in the settings store.
 */
#include "hud/BattleInfoWindow.h"

#include "battle/BattleingData.h"
#include "battle/HeroBattleInfo.h"
#include "config/ConfigReader.h"
#include "config/ItemTables.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "hud/BattleInfoCtrl.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::SetInt;
void Empty(engine::ui::Label* label) {
    if (label) label->setText("");
}
}  // namespace

// ---------------------------------------------------------------- one row

BattleRealInfo::BattleRealInfo(engine::Transform* row) {
    temp = row ? row->gameObject() : nullptr;
    PlayerName = ComponentAt<engine::ui::Label>(row, "Name/Label");
    PlayerKills = ComponentAt<engine::ui::Label>(row, "Kill");
    PlayerLevel = ComponentAt<engine::ui::Label>(row, "HeadPhoto/Level");
    PlayerDeath = ComponentAt<engine::ui::Label>(row, "Death");
    PlayerPlains = ComponentAt<engine::ui::Label>(row, "Plains");
    PlayerIcon = ComponentAt<engine::ui::Sprite>(row, "HeadPhoto/Head");
    Assist = ComponentAt<engine::ui::Label>(row, "Assists");
    // Texts and icons start blank, so a row that no hero fills shows none of the layout's own
    // content.
    for (auto* l : {PlayerName.get(), PlayerKills.get(), PlayerLevel.get(), PlayerDeath.get(), PlayerPlains.get(), Assist.get()})
        Empty(l);
    if (PlayerIcon) PlayerIcon->setSpriteName("");
    engine::Transform* items = row ? row->Find("Items") : nullptr;
    const int n = items ? items->childCount() : 0;
    for (int k = 0; k < n; ++k) {
        // Slots are found by name, counting from 1, so index 0 is "Item1". A slot without an icon
        // still gets an entry, which keeps index k in step with the hero's item k.
        auto* icon = ComponentAt<engine::ui::Sprite>(items, "Item" + std::to_string(k + 1) + "/icon");
        if (icon) icon->setSpriteName("");
        PlayerGoodsDic.emplace_back(icon);
    }
}

void BattleRealInfo::ShowBattleInfo(const HeroBattleInfo& info) {
    Hud::SetLabel(PlayerName.get(), info.HeroName);
    SetInt(PlayerLevel.get(), info.Level);
    SetInt(PlayerKills.get(), info.Kills);
    SetInt(PlayerDeath.get(), info.Deaths);
    if (PlayerIcon) PlayerIcon->setSpriteName(std::to_string(info.HeadIcon));
    SetInt(PlayerPlains.get(), info.LastHit);
    SetInt(Assist.get(), info.Assist);
    for (std::size_t k = 0; k < PlayerGoodsDic.size(); ++k) {
        engine::ui::Sprite* icon = PlayerGoodsDic[k].get();
        if (!icon) continue;
        // Cleared first, so an empty slot or an id the item table does not know shows no icon
        // instead of the previous one.
        icon->setSpriteName("");
        const int id = info.GetId(static_cast<int>(k));
        if (id == 0) continue;
        if (const ItemConfigInfo* item = ConfigReader::ItemXmlInfoDict().Find(id)) icon->setSpriteName(item->sIcon);
    }
}

// ---------------------------------------------------------------- the window

BattleInfoWindow::BattleInfoWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::LoadBattleInfoUI;
    mResident = false;
}

void BattleInfoWindow::Init() {
    // These two stay registered until Realse, because the window has to hear the enter event while
    // it is hidden.
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleInfoEnter, Callback<>(this, &BattleInfoWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleInfoExit, Callback<>(this, &BattleInfoWindow::Hide));
}

void BattleInfoWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleInfoEnter, Callback<>(this, &BattleInfoWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleInfoExit, Callback<>(this, &BattleInfoWindow::Hide));
}

void BattleInfoWindow::InitWidget() {
    engine::Transform* root = mRoot.get();
    RecordToggle = ChildComponent<engine::ui::Toggle>("BattleBtn");
    AttributeToggle = ChildComponent<engine::ui::Toggle>("StatusBtn");
    SystemSetToggle = ChildComponent<engine::ui::Toggle>("SettingBtn");
    BattleState = BattleCurrInfo::BattleRecord;
    // Emptied before filling, so that setting up again does not append to the rows of an earlier
    // layout.
    AllBlueTeam.clear();
    AllRedTeam.clear();
    for (auto [path, rows] : {std::pair{"BattleInfo/Team/BlueTeam", &AllBlueTeam}, std::pair{"BattleInfo/Team/RedTeam", &AllRedTeam}}) {
        engine::Transform* team = root->Find(path);
        const int n = team ? team->childCount() : 0;
        // Children are named "Player1" up to the child count, and their order here is the order in
        // which Record hands out heroes.
        for (int i = 1; i <= n; ++i) rows->emplace_back(team->Find("Player" + std::to_string(i)));
    }
    // Pairs each label member with its node name: "Speed" resolves to "StatusInfo/Speed/Num". A
    // new attribute needs a pair here and a line in ShowMine.
    const std::pair<engine::Ref<engine::ui::Label>*, const char*> attrs[] = {
        {&PlayerSpeed, "Speed"},         {&AttackInterval, "AtkInterval"}, {&AttackRange, "AtkRange"},
        {&ResurgenceTime, "ResuTime"},   {&PhysicAttack, "PhysicAtk"},     {&SpellsAttack, "SpellsAtk"},
        {&PhysicDef, "PhysicDef"},       {&SpellsDef, "SpellsDef"}};
    for (const auto& [label, name] : attrs) {
        *label = ComponentAt<engine::ui::Label>(root, std::string("StatusInfo/") + name + "/Num");
        Empty(label->get());
    }
    CloseBtn = Child("CloseBtn");
    tran = Child("SettingInfo");
    // The order here and in `names` must agree with the numeric values of SystemSet, because Save
    // uses the enum as the index into objOn and ojbOff. Swapping two entries in both lists would
    // make one switch change the marks of another.
    engine::Ref<engine::GameObject>* switches[] = {&SoundBtn, &MusicBtn, &EffectBtn, &RangeBtn};
    const char* names[] = {"SettingInfo/SoundSwitch", "SettingInfo/MusicSwitch", "SettingInfo/EffectSwitch", "SettingInfo/RangeSwitch"};
    for (int i = 0; i < 4; ++i) {
        *switches[i] = Child(names[i]);
        engine::Transform* t = *switches[i] ? (*switches[i])->transform() : nullptr;
        engine::Transform* on = t ? t->Find("On") : nullptr;
        engine::Transform* off = t ? t->Find("Off") : nullptr;
        objOn[static_cast<std::size_t>(i)] = on ? on->gameObject() : nullptr;
        ojbOff[static_cast<std::size_t>(i)] = off ? off->gameObject() : nullptr;
    }
    // Binds a press handler only where the object and its ButtonOnPress exist, so a layout may
    // lack a button.
    auto click = [this](engine::GameObject* go, void (BattleInfoWindow::*fn)(int, bool)) {
        if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(GuiBase::HandleOnPress(this, fn));
    };
    click(CloseBtn.get(), &BattleInfoWindow::ClosePress);
    click(SoundBtn.get(), &BattleInfoWindow::SoundPress);
    click(MusicBtn.get(), &BattleInfoWindow::MusicPress);
    click(EffectBtn.get(), &BattleInfoWindow::EffectPress);
    click(RangeBtn.get(), &BattleInfoWindow::RangePress);
    for (engine::ui::Toggle* tab : {RecordToggle.get(), AttributeToggle.get(), SystemSetToggle.get()})
        if (tab) tab->onChange.Add([this](engine::ui::Toggle* t) { OnTab(t); });
    // Comes after the on and off marks are found, since SetSave shows them. It also applies each
    // setting at once, before the player touches a switch.
    SetSave(SoundOpenState, kSoundKey, SystemSet::SoundButton);
    SetSave(MusicOpenState, kVoiceKey, SystemSet::MusicButton);
    SetSave(EffectOpenState, kEffectKey, SystemSet::EffectButton);
    SetSave(RangeOpenState, kRangeKey, SystemSet::RangeButton);
}

void BattleInfoWindow::OnAddListener() {
    // Any change to a record leads to the same full refill, so the handler need not know which
    // figure changed.
    for (EGameEvent e : {EGameEvent::eGameEvent_AllPlayerGoods, EGameEvent::eGameEvent_AllPlayerAssist,
                         EGameEvent::eGameEvent_AllPlayerKills, EGameEvent::eGameEvent_AllPlayerDeaths,
                         EGameEvent::eGameEvent_AllPlayerLevel, EGameEvent::eGameEvent_AllPlayerLastHit})
        EventCenter::AddListener(e, Callback<>(this, &BattleInfoWindow::Record));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroAttributesInfo, Callback<>(this, &BattleInfoWindow::ShowMine));
}

void BattleInfoWindow::OnRemoveListener() {
    // Has to list the same events as OnAddListener; one missing here would go on calling Record
    // after the listeners are meant to be off.
    for (EGameEvent e : {EGameEvent::eGameEvent_AllPlayerGoods, EGameEvent::eGameEvent_AllPlayerAssist,
                         EGameEvent::eGameEvent_AllPlayerKills, EGameEvent::eGameEvent_AllPlayerDeaths,
                         EGameEvent::eGameEvent_AllPlayerLevel, EGameEvent::eGameEvent_AllPlayerLastHit})
        EventCenter::RemoveListener(e, Callback<>(this, &BattleInfoWindow::Record));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroAttributesInfo, Callback<>(this, &BattleInfoWindow::ShowMine));
}

void BattleInfoWindow::OnEnable() {
    // The freshly built layout reports its initially checked tab, which fills that tab.
    for (engine::ui::Toggle* tab : {RecordToggle.get(), AttributeToggle.get(), SystemSetToggle.get()})
        if (tab && tab->value()) OnTab(tab);
}

void BattleInfoWindow::OnDisable() {
    // The rows refer to widgets of the current layout. With both lists empty, Record writes
    // nothing until InitWidget builds them again.
    AllBlueTeam.clear();
    AllRedTeam.clear();
}

void BattleInfoWindow::OnTab(engine::ui::Toggle* changed) {
    // A toggle that reports going off is ignored, so only the tab that came on switches the page.
    if (!changed || !changed->value()) return;
    // Each tab shows its own page of the board.
    const std::pair<engine::ui::Toggle*, const char*> pages[] = {
        {RecordToggle.get(), "BattleInfo"}, {AttributeToggle.get(), "StatusInfo"}, {SystemSetToggle.get(), "SettingInfo"}};
    // Exactly the changed tab's page is made active. SetActive is called only where the state
    // differs, and a missing page is skipped.
    for (const auto& [tab, page] : pages)
        if (engine::GameObject* go = Child(page); go && go->activeSelf() != (tab == changed)) go->SetActive(tab == changed);
    if (changed == RecordToggle.get()) {
        Record();
        BattleState = BattleCurrInfo::BattleRecord;
    } else if (changed == AttributeToggle.get()) {
        // Sets BattleState itself, unlike the other two branches.
        BattleAttr();
    } else if (changed == SystemSetToggle.get()) {
        BattleState = BattleCurrInfo::BattleSystemSet;
    }
}

void BattleInfoWindow::ShowRecordAttrSet() { OnTab(engine::ui::Toggle::current()); }

void BattleInfoWindow::Record() {
    // Fills rows in table order and stops at the last row: with three rows and five heroes, two
    // heroes are not shown.
    auto fill = [](const BattleingData::Table& table, std::vector<BattleRealInfo>& rows) {
        std::size_t row = 0;
        for (const auto& [guid, info] : table) {
            if (row >= rows.size()) break;
            rows[row++].ShowBattleInfo(info);
        }
    };
    fill(BattleingData::AllBlueHeroBattle, AllBlueTeam);
    fill(BattleingData::AllRedHeroBattle, AllRedTeam);
    if (Hud::Reporting())
        Hud::Report("battle info", std::to_string(BattleingData::AllBlueHeroBattle.Count()) + " + " +
                                       std::to_string(BattleingData::AllRedHeroBattle.Count()) + " heroes");
}

void BattleInfoWindow::BattleAttr() {
    // Only sends the request. The labels keep their former text until
    // eGameEvent_HeroAttributesInfo arrives and calls ShowMine.
    Ctrl::BattleInfoCtrl::Instance().AskBattleMine();
    BattleState = BattleCurrInfo::BattleAttribute;
}

void BattleInfoWindow::ShowMine() {
    const BattleingData& data = BattleingData::Instance();
    SetInt(PlayerSpeed.get(), data.PlayerSpeed);
    // Held in thousandths, as is ResurgenceTime: 1500 becomes 1.5. Dividing as double keeps the
    // fraction that integer division would lose.
    Hud::SetLabel(AttackInterval.get(), Hud::ShortDecimal(static_cast<double>(data.AttackInterval) / 1000.0));
    SetInt(AttackRange.get(), data.AttackRange);
    Hud::SetLabel(ResurgenceTime.get(), Hud::ShortDecimal(static_cast<double>(data.ResurgenceTime) / 1000.0));
    SetInt(PhysicAttack.get(), data.PhysicAttack);
    SetInt(SpellsAttack.get(), data.SpellsAttack);
    SetInt(PhysicDef.get(), data.PhysicDef);
    SetInt(SpellsDef.get(), data.SpellsDef);
}

void BattleInfoWindow::SetSave(bool& saveState, const std::string& key, SystemSet systemSet) {
    // A stored value wins over the member's default, and only 1 counts as on. When the key is
    // absent, the default is stored as the first value. Either way Save then brings the marks and
    // the subsystem in line.
    if (engine::Settings::HasKey(key)) saveState = engine::Settings::GetInt(key, 0) == 1;
    else engine::Settings::SetInt(key, saveState ? 1 : 0);
    Save(saveState, key, systemSet);
}

void BattleInfoWindow::Save(bool& saveState, const std::string& key, SystemSet systemSet) {
    const auto i = static_cast<std::size_t>(systemSet);
    // Only the values 0 to 3 have a pair of marks; any other goes straight on to the store.
    if (i < 4) {
        if (objOn[i]) objOn[i]->SetActive(saveState);
        if (ojbOff[i]) ojbOff[i]->SetActive(!saveState);
    }
    // Stored on every change, so the next InitWidget reads back what was last chosen.
    engine::Settings::SetInt(key, saveState ? 1 : 0);
    switch (systemSet) {
        case SystemSet::SoundButton: AudioManager::Instance().EnableSound(saveState); break;
        // The music switch drives the voice setting, and its state is kept under kVoiceKey to
        // match.
        case SystemSet::MusicButton: AudioManager::Instance().EnableVoice(saveState); break;
        case SystemSet::EffectButton: Ctrl::BattleInfoCtrl::Instance().SetEffect(saveState); break;
        case SystemSet::RangeButton: GameDefine::GameMethod::SetRange(saveState); break;
        case SystemSet::CloseButton: break;
    }
}

// Goes through the controller, whose exit event calls Hide, so closing takes the same path whoever
// asks for it.
void BattleInfoWindow::ClosePress(int, bool) { Ctrl::BattleInfoCtrl::Instance().Exit(); }

void BattleInfoWindow::SoundPress(int, bool) {
    // The press arguments are not read: each call flips the state. The flip has to come before
    // Save, which shows, stores and applies the value it is given.
    SoundOpenState = !SoundOpenState;
    Save(SoundOpenState, kSoundKey, SystemSet::SoundButton);
}

void BattleInfoWindow::MusicPress(int, bool) {
    MusicOpenState = !MusicOpenState;
    Save(MusicOpenState, kVoiceKey, SystemSet::MusicButton);
}

void BattleInfoWindow::EffectPress(int, bool) {
    EffectOpenState = !EffectOpenState;
    Save(EffectOpenState, kEffectKey, SystemSet::EffectButton);
}

void BattleInfoWindow::RangePress(int, bool) {
    RangeOpenState = !RangeOpenState;
    // The range setting takes effect through GameMethod::SetRange, called from Save with the
    // flipped state.
    Save(RangeOpenState, kRangeKey, SystemSet::RangeButton);
}

}  // namespace Vantrel::View
