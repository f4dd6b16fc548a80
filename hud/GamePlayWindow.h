#pragma once
// The player's main battle screen: the own hero's portrait with HP, MP and experience bars,
// level and ping; the record strip with kills, deaths, assists, CP, the match clock and
// both bases' HP; the locked target's portrait; the passive skill with its cool-down cover
// and a press-and-hold tooltip; the fury bar and button; the battle-info, shop and
// back-to-base buttons. A spectator does not get it.
#include <chrono>
#include <memory>
#include <string>

#include "core/CEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Ientity;
class Iselfplayer;
}  // namespace Vantrel::GameEntity
class AltarInHead;
class UIAltarInHead;

namespace Vantrel::View {

class GamePlayWindow : public BaseWindow {
public:
    enum class PingEnum { GreenTag = 0, YellowTag = 1, RedTag = 2 };
    static constexpr int SkillLevel2 = 6;
    static constexpr int SkillLevel3 = 11;
    static constexpr float slowDownLimit = 18;
    // Where the lock portrait waits while nothing is locked.
    static constexpr float kOffScreen = 5000;

    GamePlayWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}
    void Update(float deltaTime) override;

    // Clears the resident flag and hides: the layout is destroyed.
    void Exit() { ParentClose(); }

    // An altar-soldier head under the HUD's altar layer, showing `type`.
    UIAltarInHead* CreateAltarUIPrefab(AltarInHead* target, int type);

    // The passive skill id: of the hero row `skillId` when not 0, else the local hero's
    // base passive raised by its level (6 and 11).
    int GetPassSkill(int skillId, const GameEntity::Iselfplayer* player);

    // ---- event handlers ----
    void OnChangeKills();
    void OnChangeDeaths();
    void OnAssist();
    void OnCp();
    void UpdateLockHead(std::shared_ptr<GameEntity::Ientity> entity);
    void OnEntityHpChange(std::shared_ptr<GameEntity::Ientity> entity);
    void OnEntityMpChange(std::shared_ptr<GameEntity::Ientity> entity);
    void OnPing(const CEvent& evt);
    void UpdateHp();
    void UpdateMp();
    void UpdateExp();
    void OnLevelChange(int level);
    void OnLocalPlayerInit();
    void UpdatePassiveSkills(int skillID, int time);
    void OnPassiveSkills(int heroType);
    void UpdateFuryValue();
    void UpdateFuryEffect();

    // ---- clicks and presses ----
    void OnBattleInfoClick(int, bool);
    void OnShopClick(int, bool);
    void OnBackToCityClick(int, bool);
    void OnLockHeadClick(int, bool);
    void OnFuryClick(int, bool);
    void OnPassivePress(int, bool pressed);

    // The ping icon shown for a ping in milliseconds.
    static PingEnum PingTag(float ms);

    // ---- widgets ----
    engine::Ref<engine::ui::Label> CPLabel, TimeLabel, DeadLabel, KillLabel, AssistLabel;
    engine::Ref<engine::ui::Sprite> spriteHomeBaseA, spriteHomeBaseB;
    engine::Ref<engine::GameObject> BattleInfo, ShopInfo, BackToCity;
    engine::Ref<engine::Transform> mLockRoot;
    engine::Ref<engine::ui::Sprite> spriteLock, spriteLockBg2, spriteLockHp, spriteLockMp;
    engine::Ref<engine::ui::Sprite> sliderHp, sliderMp, sliderExp;
    engine::Ref<engine::ui::Label> labelHp, labelMp, labelExp, labelLevel;
    engine::Ref<engine::ui::Sprite> spriteHead;
    engine::Ref<engine::ui::Sprite> spritePing[3];
    engine::Ref<engine::ui::Sprite> mPassiveSkill, mSpritePassiveSkill;
    engine::Ref<engine::Transform> mAltarSoldierHeadPoint;
    engine::Ref<engine::ui::Sprite> sliderFury;
    engine::Ref<engine::GameObject> btnFury;

    // ---- state ----
    std::weak_ptr<GameEntity::Ientity> CurrLockEntity;
    engine::Vector3 mLockPos;
    engine::Ref<engine::GameObject> lockEffect;
    bool isPress = false;
    float statePress = 0;
    engine::Ref<engine::GameObject> desObj;
    int PassiveTemp = 0;
    bool isDownTime = false;
    std::chrono::system_clock::time_point StartTime;
    float skillEndTime = 0;
    engine::Ref<engine::GameObject> furyRunEffect, furyFullEffect;
    bool runSlowDown = false;
    float startTime = 0;

private:
    void PlayAudioShow();
    void PassiveTipStep();
    void SetFill(engine::ui::Sprite* sprite, float value, const char* what);
    void ShowLockFills(const GameEntity::Ientity& target);
    void ReportLock(const GameEntity::Ientity* target);
    engine::GameObject* LoadEffect(const char* path, engine::Transform* parent, engine::Vector3 localPos);

    long long shownClock_ = -1;  // the battle second the clock label shows
    int shownPing_ = -1;
    std::string text_;  // reused for the label texts
};

}  // namespace Vantrel::View
