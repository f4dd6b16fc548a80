/*
 * Keeps the state of hero selection and announces its changes through the event center. Picks
 * arrive by seat, are translated to account ids and stored under them, and then a broadcast tells
 * listeners to read the dictionaries again. SetSelectState does the work of entering each phase;
 * Clear only marks the hero list stale, and the next Enter rebuilds it before the selection
 * starts.
 */
#include "lobby/heroes/HeroCtrl.h"

#include <algorithm>
#include <string>

#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/ResourcesManager.h"
#include "engine/Log.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

using GameEntity::PlayerManager;

namespace {

AudioManager::Clip LoadClip(const std::string& path) {
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::ASSET, "Resources");
    return unit ? unit->AssetAs<engine::AudioClip>() : nullptr;
}

// False as well when there is no player manager, the id is unknown or its record is null.
bool IsLocal(std::uint64_t accountId) {
    auto* players = PlayerManager::Instance;
    const auto* player = players ? players->AccountDic.Find(accountId) : nullptr;
    return player && *player && players->LocalAccount == *player;
}

}  // namespace

HeroCtrl::HeroCtrl() { SetSelectState(HeroSelectState::InitSelect); }

std::optional<std::uint64_t> HeroCtrl::PlayerOnSeat(std::uint32_t seat) {
    if (!PlayerManager::Instance) return std::nullopt;
    // A linear search that takes the first player on the seat; null records are skipped.
    for (auto [id, player] : PlayerManager::Instance->AccountDic)
        if (player && player->GameUserSeat == seat) return id;
    return std::nullopt;
}

void HeroCtrl::BuildHeroList() {
    heroInfoList.clear();
    for (const auto& [id, row] : ConfigReader::HeroSelectXmlInfoDict())
        if (row.IsGuideHero != 1) heroInfoList.push_back(row);
    // Usable heroes move in front of the others; each group keeps the table's order.
    const std::vector<int>& usable = Model::GameUserModel::Instance().CanChooseHeroList;
    auto canUse = [&](const HeroSelectConfigInfo& h) {
        return std::find(usable.begin(), usable.end(), h.HeroSelectNum) != usable.end();
    };
    // The partition must be stable to keep table order within each group: heroes 1, 2, 3, 4 with 2
    // and 4 usable become 2, 4, 1, 3.
    std::stable_partition(heroInfoList.begin(), heroInfoList.end(), canUse);
}

void HeroCtrl::Enter() {
    // Comes before EnterSelect because each call overwrites selectState, and the phase must end as
    // EnterSelect when the event goes out.
    if (heroListStale_) SetSelectState(HeroSelectState::InitSelect);
    SetSelectState(HeroSelectState::EnterSelect);
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroEnter);
}

void HeroCtrl::Exit() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroExit);
    if (engine::AudioSource* source = mAudioSource.get()) source->Stop();
}

void HeroCtrl::SetSelectState(HeroSelectState state) {
    // Set before the switch, so listeners called from a broadcast below already see the new phase.
    selectState = state;
    switch (state) {
        case HeroSelectState::InitSelect:
            BuildHeroList();
            heroListStale_ = false;
            break;
        case HeroSelectState::EnterSelect:
            // Picks of an earlier selection must not show up in the new one.
            heroSelectDic.Clear();
            heroSureSelectDic.Clear();
            break;
        case HeroSelectState::RandomSelect:
            // The source is kept so that Exit and Clear can stop a countdown that is still
            // playing.
            mAudioSource = AudioManager::Instance().PlayEffectAudio(
                LoadClip(GameDefine::AudioDefine::PATH_HERO_SELECT_COUNTDOWN));
            EventCenter::Broadcast(EGameEvent::eGameEvent_HeroEnterRandom);
            break;
        case HeroSelectState::OutSelect: Debugger::LogError("HeroSelectState.OutSelect"); break;
    }
}

void HeroCtrl::AddPreSelectHero(std::uint32_t index, int heroId) {
    // A pick for an empty seat is logged and not stored, but the event still goes out.
    if (const auto player = PlayerOnSeat(index)) heroSelectDic.Set(*player, heroId);
    else engine::Log::Warning("hero pick for seat " + std::to_string(index) + ", which no player holds");
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroPreSelect);
}

void HeroCtrl::AddRealSelectHero(std::uint32_t index, int heroId) {
    if (const auto player = PlayerOnSeat(index)) {
        heroSelectDic.Remove(*player);
        // This runs before the dictionaries are written, so a listener to the real-select event
        // gets the hero from its argument and not yet from heroSureSelectDic. In the random phase
        // the local player's confirmation is broadcast; in the other phases the voice plays
        // directly.
        if (IsLocal(*player)) {
            if (selectState == HeroSelectState::RandomSelect)
                EventCenter::Broadcast<int>(EGameEvent::eGameEvent_HeroRealSelect, heroId);
            else
                PlayLocalSelectSound(heroId);
        }
        heroSureSelectDic.Set(*player, heroId);
        // A confirmed hero is listed as the provisional one too, so heroSelectDic alone gives the
        // latest hero of a player.
        heroSelectDic.Set(*player, heroId);
    } else {
        engine::Log::Warning("hero confirmed for seat " + std::to_string(index) + ", which no player holds");
    }
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroAddSelect);
}

void HeroCtrl::ReconnectPreSelect(int heroId) {
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_HeroReconnectPreSelect, heroId);
}

void HeroCtrl::Clear() {
    heroSelectDic.Clear();
    heroSureSelectDic.Clear();
    if (engine::AudioSource* source = mAudioSource.get()) source->Stop();
    mAudioSource.reset();
    selectState = HeroSelectState::InitSelect;
    // heroInfoList keeps its old content until the next Enter, when the rebuild reads the usable
    // heroes afresh.
    heroListStale_ = true;
}

void HeroCtrl::PlayLocalSelectSound(int heroId) {
    const HeroSelectConfigInfo* row = ConfigReader::HeroSelectXmlInfoDict().Find(heroId);
    if (!row) return;
    AudioManager::Instance().PlayEffectAudio(LoadClip("Audio/HeroSelect/" + row->HeroSelectSound));
}

}  // namespace Vantrel::Ctrl
