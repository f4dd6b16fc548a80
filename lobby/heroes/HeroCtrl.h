#pragma once
// Hero selection: every player's provisional and confirmed picks and the selection phase.
#include <cstdint>

#include "battle/Ientity.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class HeroCtrl : public Vantrel::Singleton<HeroCtrl> {
public:
    enum class HeroSelectState { InitSelect = 0, EnterSelect = 1, RandomSelect = 2, OutSelect = 3 };

    void Enter();
    void Exit();
    void SetSelectState(HeroSelectState state);
    // The player on seat `index` picked a hero provisionally (replacing an earlier pick).
    void AddPreSelectHero(std::uint32_t index, int heroId);
    // The player on seat `index` confirmed a hero.
    void AddRealSelectHero(std::uint32_t index, int heroId);
    // The local provisional pick restored after a reconnect.
    void ReconnectPreSelect(int heroId);

    Dictionary<GameEntity::Iplayer*, int> heroSelectDic;
    Dictionary<GameEntity::Iplayer*, int> heroSureSelectDic;
    HeroSelectState selectState = HeroSelectState::InitSelect;

private:
    static GameEntity::Iplayer* PlayerOnSeat(std::uint32_t seat);
};

}  // namespace Vantrel::Ctrl
