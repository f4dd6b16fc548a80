#pragma once
// The portraits of the enemy heroes near the local hero, each with its health and a mark
// when it is the locked target. A head slides in when an enemy hero comes within 20 units
// and out when it leaves, dies or disappears; a tap on one of the first three locks that
// hero.
#include <memory>
#include <vector>

#include "core/CEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Sprite;
class TweenPosition;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Iplayer;
}
class ButtonOnPress;

namespace Vantrel::View {

class EnemyHeadInfo {
public:
    static constexpr float kSlideOut = 110;

    explicit EnemyHeadInfo(ButtonOnPress* button);

    void OpenInfo(const std::shared_ptr<GameEntity::Iplayer>& pl);
    void CloseInfo();
    void Finished();
    void OnUpdateHp();
    void OnSelect(bool isVis);

    std::weak_ptr<GameEntity::Iplayer> Player;
    engine::Ref<ButtonOnPress> teamPress;
    engine::Ref<engine::ui::Sprite> ShowSprite, SelectSprite, HpSlider;
    engine::Vector3 orignalPos;
    engine::Ref<engine::ui::TweenPosition> uit;

private:
    int finishToken_ = 0;
};

class EnemyWindow : public BaseWindow {
public:
    enum EnemyInfo { ENEMY_ONE = 0, ENEMY_TWO = 1, ENEMY_THR = 2 };
    static constexpr float kRange = 20;

    EnemyWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override { mEnemyTeamList.clear(); }
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void Update(float deltaTime) override;

    void OnEvent(const CEvent& eve);
    void AddPlayerEnemy(const std::shared_ptr<GameEntity::Iplayer>& pl);
    void RemovePlayerEnemy(const std::shared_ptr<GameEntity::Iplayer>& pl);
    EnemyHeadInfo* GetEmptyHeadInfo(const std::shared_ptr<GameEntity::Iplayer>& pl);
    bool HasPlayerHead(const std::shared_ptr<GameEntity::Iplayer>& pl) const;
    void EnemyTeamSelectFunc(int index, bool pressed);

    std::vector<std::unique_ptr<EnemyHeadInfo>> mEnemyTeamList;
};

}  // namespace Vantrel::View
