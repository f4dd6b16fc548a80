#pragma once
// The skill tooltip: a skill's name, level, cool-down, reach, its one cost and its text
// with the attack-scaled values filled in. Opened by a held skill button (by skill type)
// or by a spectator panel (by skill id), closed on release.
#include <memory>

#include "battle/GameDefine.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
}
namespace Vantrel::GameEntity {
class Iplayer;
}

namespace Vantrel::View {

class SkillDescribleWindow : public BaseWindow {
public:
    SkillDescribleWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}

    void ShowDescribleByType(bool show, GameDefine::SkillType type, std::shared_ptr<GameEntity::Iplayer> player);
    void ShowDescribleById(bool show, int skillId, std::shared_ptr<GameEntity::Iplayer> player);
    void OnSkillUpdate();
    // Fills the labels from the skill row; nothing changes without a row.
    void UpdateDestribe(int skillId, const GameEntity::Iplayer* player);

    engine::Ref<engine::ui::Label> mSkillCd, mSkillDes, mSkillLv, mSkillName, mSkillDis, mSkillMpCost, mSkillHpCost,
        mSkillCpCost;
    int currentSkill = -1;

private:
    int ShownSkillOfType(GameDefine::SkillType type, const GameEntity::Iplayer* player) const;
};

}  // namespace Vantrel::View
