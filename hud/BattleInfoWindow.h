#pragma once
// The battle information board, opened by a round trip to the scene server: every hero of
// both camps with name, level, kills, deaths, assists, last hits, head and six item icons
// (the record tab), the local hero's fight properties (the attribute tab) and the four sound
// and display switches, stored and applied at once (the settings tab).
#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "ui/SystemSet.h"

class HeroBattleInfo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::View {

// One hero row of the board, built from a row node "Player" + n.
class BattleRealInfo {
public:
    explicit BattleRealInfo(engine::Transform* row);
    void ShowBattleInfo(const HeroBattleInfo& info);

    engine::Ref<engine::GameObject> temp;
    engine::Ref<engine::ui::Label> PlayerName, PlayerKills, PlayerLevel, PlayerDeath, PlayerPlains, Assist;
    engine::Ref<engine::ui::Sprite> PlayerIcon;
    std::vector<engine::Ref<engine::ui::Sprite>> PlayerGoodsDic;
};

class BattleInfoWindow : public BaseWindow {
public:
    enum class BattleCurrInfo { BattleNull = 0, BattleRecord = 1, BattleAttribute = 2, BattleSystemSet = 3 };

    BattleInfoWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override;

    void Record();
    void BattleAttr();
    void ShowMine();
    void SetSave(bool& saveState, const std::string& key, SystemSet systemSet);
    void Save(bool& saveState, const std::string& key, SystemSet systemSet);

    void ClosePress(int, bool);
    void SoundPress(int, bool);
    void MusicPress(int, bool);
    void EffectPress(int, bool);
    void RangePress(int, bool);
    void ShowRecordAttrSet();

    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<engine::ui::Toggle> RecordToggle, AttributeToggle, SystemSetToggle;
    std::vector<BattleRealInfo> AllBlueTeam, AllRedTeam;
    BattleCurrInfo BattleState = BattleCurrInfo::BattleNull;
    engine::Ref<engine::ui::Label> PlayerSpeed, AttackInterval, AttackRange, ResurgenceTime, PhysicAttack, SpellsAttack,
        PhysicDef, SpellsDef;
    bool SoundOpenState = true, MusicOpenState = true, EffectOpenState = true, RangeOpenState = true;
    engine::Ref<engine::GameObject> SoundBtn, MusicBtn, EffectBtn, RangeBtn;
    std::array<engine::Ref<engine::GameObject>, 4> objOn, ojbOff;
    engine::Ref<engine::GameObject> tran;

private:
    void OnTab(engine::ui::Toggle* changed);
};

}  // namespace Vantrel::View
