#pragma once
// The spectator's hero heads: one head per camp id with portrait, health, mana, level, a
// grey cover while the hero is dead and the seconds until it revives. A click on a head
// selects its hero: the item and skill panels show that hero and the camera follows it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Iplayer;
}

class UIViewerPersonInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerPersonInfo)
public:
    using Hero = std::shared_ptr<Vantrel::GameEntity::Iplayer>;

    struct PersonHead {
        explicit PersonHead(engine::Transform* node);
        engine::Ref<engine::GameObject> node;
        engine::Ref<engine::ui::Sprite> PlayerIcon, PlayerHp, PlayerMp, Frame, GreyPut;
        engine::Ref<engine::ui::Label> PlayerLevel, DeathTime;
        int CampID = 0;
        int time = 0;
        std::weak_ptr<Vantrel::GameEntity::Iplayer> Player;
        bool isDownTime = false;
        float CurrTime = 0;
    };

    static inline engine::Ref<UIViewerPersonInfo> Instance;

    UIViewerPersonInfo() = default;
    UIViewerPersonInfo(const UIViewerPersonInfo& o) : engine::Behaviour(o) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitViewPersonInfo(Hero hero);
    void OnUpdateHeroInfo(Hero hero);
    void OnUpdateHeroHp(Hero hero);
    void OnUpdateHeroLevel(Hero hero);
    void OnUpdateHeroMp(Hero hero);
    void OnUpdateHeroDeathTime(Hero hero);
    void OnPress(int index, bool pressed);
    void SetPlayerInfo(int index, const Hero& hero);
    // Selects the hero of the smallest camp id for the camera.
    void SetInitCamearHead();
    // The selection again, after the selected hero was moved.
    void SetCurrCamearLockHead();
    // Hides every head's selection frame (the edge-scroll camera calls it as it moves).
    void SetVib();

    // The selected hero, or none.
    Hero SetCurrClickPlayer;
    // Head index by the hero's account id: the record the heads were set up with may be
    // gone, or be another record of the same hero, when a later notice arrives.
    std::unordered_map<std::uint64_t, std::size_t> PlayerInfoDict;
    std::vector<PersonHead> PersonList;
    float StartTime = 0;

private:
    // The head of `hero`, or none (with a log line for a hero who is not in the battle).
    PersonHead* HeadOf(const Hero& hero, const char* what);
    void RefreshHp(PersonHead& head, const Vantrel::GameEntity::Iplayer& hero);
    void RefreshMp(PersonHead& head, const Vantrel::GameEntity::Iplayer& hero);
    void RefreshLevel(PersonHead& head, const Vantrel::GameEntity::Iplayer& hero);
    void RefreshPortrait(PersonHead& head, const Vantrel::GameEntity::Iplayer& hero);
    void ShowTime(PersonHead& head);
    bool built_ = false;
};
