#pragma once
// Reuse of instantiated effects, minimap marks, entity models, UI tips and blood bars, keyed
// by the asset path they were made from. Users give instances back with ReleaseGO and take
// them with GetGO; each kind is hidden and shown in its own way. A clean-up step every 0.1 s
// destroys instances idle too long and makes released trail effects usable again after 1 s.
// The pool forgets everything (Clear) before every scene load; the scene change removes the
// root "ObjectPool" and every instance under it.
//
// Template tags: "nopool" (never pooled: destroyed when given back), "prewarm" (its looping
// particle systems tagged "prewarm" are pre-simulated when it is handed out), "trail" (its
// trails must fade before reuse).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class TrailRenderer;
}

namespace Vantrel {

enum class PoolObjectType {
    POT_Effect = 0,
    POT_MiniMap = 1,
    POT_Entity = 2,
    POT_UITip = 3,
    POT_XueTiao = 4,  // a blood bar
};

// One idle instance.
struct PoolGameObjectInfo {
    std::shared_ptr<const std::string> name;  // the asset path, shared by the idle instances of one path
    PoolObjectType type = PoolObjectType::POT_Effect;
    float mCacheTime = 0;  // seconds idle
    bool mCanUse = true;   // false while a released trail effect fades
    float mResetTime = 0;  // seconds since a trail effect was released
    // Each trail renderer's trail time before release.
    std::unordered_map<const engine::TrailRenderer*, float> mTrailTimes;
    engine::Ref<engine::GameObject> go;  // the instance (reads null once destroyed elsewhere)
};

// Idle instances of one path, in the order they were given back.
struct PoolInfo {
    Dictionary<engine::GameObject*, PoolGameObjectInfo> mQueue;
    std::shared_ptr<const std::string> path;
};

class GameObjectPool : public Vantrel::Singleton<GameObjectPool> {
public:
    // An instance of the asset at `res`: an idle one when there is a usable one, else a new
    // one made from the template; null (after a log line) when the template does not exist.
    engine::GameObject* GetGO(const std::string& res);
    // As GetGO, but the instance is handed out inactive, for a user that sets it up and then
    // activates it: its enable-time work runs once, after the set-up, instead of running
    // when it is handed out and again on a deactivation and reactivation.
    engine::GameObject* GetGOInactive(const std::string& res);
    // Gives an instance back under `res`, hidden as `type` asks.
    void ReleaseGO(const std::string& res, engine::GameObject* go, PoolObjectType type);
    // Forgets everything; nothing is destroyed here.
    void Clear();
    // The clean-up step (every frame; it works once more than 0.1 s have gathered).
    void OnUpdate();

    // Seconds an idle instance is kept (UI tips: twice as long).
    float mCachTime = 1800;

    // Hides a blood bar given back to the pool. The blood bar belongs to the HUD, above this
    // layer, which fills this in; unset, the bar is only re-parented.
    static inline void (*hideBloodBar)(engine::GameObject& bar) = nullptr;

    // Idle instances of `res` (usable or not).
    std::size_t IdleCount(const std::string& res) const;
    engine::GameObject* Root() const { return objectsPool.get(); }

private:
    friend class Vantrel::Singleton<GameObjectPool>;
    GameObjectPool() = default;

    engine::GameObject* Take(const std::string& res, bool show);
    void Show(engine::GameObject* go, PoolGameObjectInfo& info);
    static void Detach(engine::GameObject* go, PoolObjectType type);
    void ShowInactive(engine::GameObject* go, PoolGameObjectInfo& info);
    void Hide(engine::GameObject* go, PoolGameObjectInfo& info);

    Dictionary<std::string, PoolInfo> mPoolDic;
    engine::Ref<engine::GameObject> objectsPool;
    std::vector<engine::GameObject*> mDestoryPoolGameObjects;
    float mTotalTime = 0;
};

}  // namespace Vantrel
