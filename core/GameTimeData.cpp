/*
 * Keeps a battle clock by subtracting a start time from the client's clock, and creates two effect
 * objects that stay inactive until needed. UpdatePlayTime fixes the start and OnUpdate then
 * refreshes the seconds while counting is on.
 */
#include "core/GameTimeData.h"

#include "core/CTools.h"
#include "core/Debugger.h"
#include "core/GameConstDefine.h"
#include "core/ResourcesManager.h"
#include "engine/SafeMath.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

void GameTimeData::UpdatePlayTime(std::int64_t time) {
    // Converts the start to the client's clock: a server start of 10000 with a lead of 2000 gives
    // 8000, so at client time 15500 Refresh yields 7 seconds.
    TimeStart = engine::SatSub(time, serverTimeDiff ? serverTimeDiff() : std::int64_t{0});
    Refresh();
    starCount = true;
    gameStart = true;
}

void GameTimeData::OnUpdate() {
    if (!starCount) return;
    // This sum only decides when to refresh; the shown time comes from the clock, so frame
    // rounding does not build up.
    deltaTime += engine::Time::deltaTime();
    if (deltaTime <= 1.0f) return;
    Refresh();
}

void GameTimeData::Refresh() {
    std::int64_t now = Vantrel::CTools::GetClientUTCMillisec();
    gametTime = std::chrono::seconds(engine::SatSub(now, TimeStart) / 1000);
    deltaTime = 0;
}

namespace Vantrel::GameData {

LoadBaseDate& LoadBaseDate::Instance() {
    static LoadBaseDate* instance = new LoadBaseDate();
    return *instance;
}

void LoadBaseDate::LoadBase() {
    auto load = [](const char* name) -> engine::GameObject* {
        auto prefab = Vantrel::Resource::ResourcesManager::Instance()
                          .loadImmediate(std::string(GameDefine::GameConstDefine::LoadGameBuildingEffectPath) + name,
                                         Vantrel::Resource::ResourceType::PREFAB, "Resources")
                          ->AssetAs<engine::PrefabAsset>();
        if (!prefab || !prefab->root) return nullptr;
        return engine::Instantiate(prefab->root.get());
    };
    BaseA = load("jidideath_A");
    BaseB = load("jidideath_B");
    if (!BaseA) {
        Debugger::Log("error  BaseA is null");
        return;
    }
    if (!BaseB) {
        Debugger::Log("error  BaseB is null");
        return;
    }
    BaseB->SetActive(false);
    BaseA->SetActive(false);
}

}  // namespace Vantrel::GameData
