#pragma once
// Hero selection: the heroes offered, every player's provisional and confirmed picks and
// the selection phase, with the countdown sound of the random phase.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/Ientity.h"
#include "config/HeroTables.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "engine/Audio.h"
#include "engine/Object.h"

namespace Vantrel::Ctrl {

class HeroCtrl : public Vantrel::Singleton<HeroCtrl> {
public:
    enum class HeroSelectState { InitSelect = 0, EnterSelect = 1, RandomSelect = 2, OutSelect = 3 };

    // Created in the first phase, with the offered heroes built for the account.
    HeroCtrl();

    void Enter();
    void Exit();
    void SetSelectState(HeroSelectState state);
    // The player on seat `index` picked a hero provisionally (replacing an earlier pick).
    void AddPreSelectHero(std::uint32_t index, int heroId);
    // The player on seat `index` confirmed a hero.
    void AddRealSelectHero(std::uint32_t index, int heroId);
    // The local provisional pick restored after a reconnect.
    void ReconnectPreSelect(int heroId);
    // The confirmed hero's selection voice.
    void PlayLocalSelectSound(int heroId);
    // Log-out: the picks go, and the next account's first selection orders the offered
    // heroes by what that account may pick.
    void Clear();

    // Both by the player's account id, not by its record: a seat notice may take a player's
    // record away while its pick is still listed, and readers look the player up again.
    Dictionary<std::uint64_t, int> heroSelectDic;
    Dictionary<std::uint64_t, int> heroSureSelectDic;
    // The heroes of the selection grid: the table's heroes less the tutorial ones, those the
    // account may pick first, each group in table order.
    std::vector<HeroSelectConfigInfo> heroInfoList;
    HeroSelectState selectState = HeroSelectState::InitSelect;
    engine::Ref<engine::AudioSource> mAudioSource;

private:
    // The account id of the player on the seat, or none.
    static std::optional<std::uint64_t> PlayerOnSeat(std::uint32_t seat);
    void BuildHeroList();
    bool heroListStale_ = false;
};

}  // namespace Vantrel::Ctrl
