/*
 * Keeps released instances per asset path and hands them out again. ReleaseGO hides an instance
 * and files its record under the path; Take, behind both getters, removes the first usable record
 * and undoes the hiding, or instantiates the prefab when there is none. Between the two, OnUpdate
 * ages the records, frees faded trail effects for reuse and destroys what has idled too long. An
 * instance in use has no record, so the pool tracks only idle ones, and instances destroyed
 * elsewhere are recognised by their reference reading null.
 */
#include "core/GameObjectPool.h"

#include "core/ResourcesManager.h"

#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/EffectPlayer.h"
#include "engine/Renderer.h"
#include "engine/TrailRenderer.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"

namespace Vantrel {

namespace {
const engine::Vector3 kHidden{0, -5000, 0};
constexpr float kTickSeconds = 0.1f;
constexpr float kUITipCacheSeconds = 3600;
constexpr float kTrailFadeSeconds = 1;
}  // namespace

// Trail effects still fading count too, and so do destroyed instances that no later call has swept
// out yet.
std::size_t GameObjectPool::IdleCount(const std::string& res) const {
    const PoolInfo* info = mPoolDic.Find(res);
    return info ? info->mQueue.Count() : 0;
}

engine::GameObject* GameObjectPool::GetGO(const std::string& res) { return Take(res, true); }

engine::GameObject* GameObjectPool::GetGOInactive(const std::string& res) { return Take(res, false); }

engine::GameObject* GameObjectPool::Take(const std::string& res, bool show) {
    if (res.empty()) return nullptr;
    if (PoolInfo* info = mPoolDic.Find(res)) {
        engine::GameObject* found = nullptr;
        bool sawDead = false;
        // The search runs in release order and stops at the first usable record; fading trail
        // effects are passed over.
        for (auto [key, rec] : info->mQueue) {
            if (!rec.go) {
                sawDead = true;  // destroyed by someone else: never handed out
                continue;
            }
            if (rec.mCanUse) {
                found = key;
                break;
            }
        }
        // Removal waits until the search loop has ended, since the dictionary must not change
        // while it is walked. The dead keys are dangling pointers, used for lookup and never
        // dereferenced.
        if (sawDead) {
            std::vector<engine::GameObject*> dead;
            for (auto [key, rec] : info->mQueue)
                if (!rec.go) dead.push_back(key);
            for (engine::GameObject* k : dead) info->mQueue.Remove(k);
        }
        if (found) {
            // The record is moved out before its entry goes, because Show still needs the saved
            // trail times. With the entry gone, the instance belongs to the caller and its idle
            // time restarts at the next release.
            PoolGameObjectInfo rec = std::move(*info->mQueue.Find(found));
            info->mQueue.Remove(found);
            if (show) Show(found, rec);
            else ShowInactive(found, rec);
            return found;
        }
    }
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(res, Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit->AssetAs<engine::PrefabAsset>();
    if (!unit->Asset()) engine::Log::Info("can not find the resource " + res);
    if (!prefab || !prefab->root) return nullptr;
    return show ? engine::Instantiate(prefab->root.get()) : engine::Runtime::Get().InstantiateInactive(prefab->root.get());
}

void GameObjectPool::ShowInactive(engine::GameObject* go, PoolGameObjectInfo& info) {
    switch (info.type) {
        case PoolObjectType::POT_MiniMap:
        case PoolObjectType::POT_Entity:
        case PoolObjectType::POT_UITip:
            // As Show, but the activation is left to the user (one that something activated
            // while it was idle is deactivated, so that the user's activation enables it).
            if (go->activeSelf()) go->SetActive(false);
            Detach(go, info.type);
            break;
        case PoolObjectType::POT_XueTiao:
            break;
        case PoolObjectType::POT_Effect:
            // Its showing is more than an activation: shown as usual, then deactivated.
            Show(go, info);
            go->SetActive(false);
            break;
    }
}

void GameObjectPool::Detach(engine::GameObject* go, PoolObjectType type) {
    // A minimap mark keeps its own place and turn, not the world's: its user puts it under
    // the map ground again as it stood there, where a kept world turn would add the map's
    // turn to it on every reuse. Anything else keeps where it stands in the world.
    go->transform()->SetParent(nullptr, type != PoolObjectType::POT_MiniMap);
}

void GameObjectPool::Show(engine::GameObject* go, PoolGameObjectInfo& info) {
    switch (info.type) {
        case PoolObjectType::POT_Effect: {
            go->SetActive(true);
            if (go->CompareTag("prewarm")) {
                // The effect is still under the pool root, itself at y -5000, so the
                // pre-simulation happens at y -10000; resetting to local zero brings it to -5000,
                // and the user has to place it.
                go->transform()->setLocalPosition(kHidden);
                for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                    if (!ps->gameObject()->CompareTag("prewarm") || !ps->loop) continue;
                    // Advancing by one full duration makes a looping system appear already running
                    // instead of starting empty.
                    ps->Simulate(ps->duration);
                    ps->Play();
                }
                go->transform()->setLocalPosition(engine::Vector3::zero());
            }
            if (go->CompareTag("trail")) {
                for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->gameObject()->SetActive(true);
                for (auto* fx : go->GetComponentsInChildren<engine::EffectPlayer>(true)) fx->Activate();
                for (auto* tr : go->GetComponentsInChildren<engine::TrailRenderer>(true)) {
                    // Puts back the trail time that Hide overwrote; a renderer inactive at release
                    // was not recorded and keeps its own.
                    if (auto it = info.mTrailTimes.find(tr); it != info.mTrailTimes.end()) tr->time = it->second;
                }
                for (auto* mr : go->GetComponentsInChildren<engine::MeshRenderer>(true)) mr->gameObject()->SetActive(true);
            }
            go->transform()->SetParent(nullptr, true);
            break;
        }
        case PoolObjectType::POT_MiniMap:
        case PoolObjectType::POT_Entity:
        case PoolObjectType::POT_UITip:
            go->SetActive(true);
            Detach(go, info.type);
            break;
        case PoolObjectType::POT_XueTiao:
            // Stays hidden under the root; its user re-parents and shows it.
            break;
    }
}

void GameObjectPool::Hide(engine::GameObject* go, PoolGameObjectInfo& info) {
    engine::Transform* root = objectsPool ? objectsPool->transform() : nullptr;
    switch (info.type) {
        case PoolObjectType::POT_Effect:
            for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Clear();
            go->transform()->SetParent(root, true);
            if (go->CompareTag("trail")) {
                // The object stays active so its trails can fade, and is barred from reuse until
                // OnUpdate has counted more than a second.
                info.mCanUse = false;
                for (auto* tr : go->GetComponentsInChildren<engine::TrailRenderer>(false)) {
                    info.mTrailTimes[tr] = tr->time;
                    tr->time = -10;
                }
                for (auto* fx : go->GetComponentsInChildren<engine::EffectPlayer>(true)) {
                    fx->Finish();
                    fx->gameObject()->SetActive(false);
                }
                for (auto* mr : go->GetComponentsInChildren<engine::MeshRenderer>(true)) mr->gameObject()->SetActive(false);
                for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->gameObject()->SetActive(false);
            } else {
                info.mCanUse = true;
                go->SetActive(false);
            }
            break;
        case PoolObjectType::POT_MiniMap:
            // Unlike the other kinds, a mark keeps its parent, so it can be destroyed along with
            // it while idle.
            go->SetActive(false);
            break;
        case PoolObjectType::POT_Entity:
        case PoolObjectType::POT_UITip:
            go->transform()->SetParent(root, true);
            go->SetActive(false);
            break;
        case PoolObjectType::POT_XueTiao:
            go->transform()->SetParent(root, true);
            if (hideBloodBar) hideBloodBar(*go);
            break;
    }
}

void GameObjectPool::ReleaseGO(const std::string& res, engine::GameObject* go, PoolObjectType type) {
    // Made on the first release, and made anew when the previous root was destroyed or Clear
    // dropped it.
    if (!objectsPool) {
        engine::GameObject* root = engine::GameObject::Create("ObjectPool");
        // A panel, so pooled widgets keep one above them.
        root->AddComponent<engine::ui::Panel>();
        root->transform()->setLocalPosition(kHidden);
        objectsPool = root;
    }
    if (res.empty() || !go || !go->IsAlive()) return;
    if (go->CompareTag("nopool")) {
        engine::Destroy(go);
        return;
    }
    PoolInfo& info = mPoolDic[res];
    if (!info.path) info.path = std::make_shared<const std::string>(res);
    PoolGameObjectInfo rec;
    rec.type = type;
    rec.name = info.path;
    rec.mCanUse = true;
    rec.go = go;
    // Hide comes before the record is stored, as it writes the trail times and the usable flag
    // into it.
    Hide(go, rec);
    info.mQueue.Set(go, std::move(rec));
}

void GameObjectPool::Clear() {
    mPoolDic.Clear();
    mDestoryPoolGameObjects.clear();
    objectsPool = nullptr;
}

void GameObjectPool::OnUpdate() {
    mTotalTime += engine::Time::deltaTime();
    // At 0.04 s a frame the sum reaches 0.12 on the third frame, and the whole 0.12 is charged to
    // each live record, so no time is lost between steps.
    if (mTotalTime <= kTickSeconds) return;
    const float elapsed = mTotalTime;
    mTotalTime = 0;
    for (auto [path, info] : mPoolDic) {
        mDestoryPoolGameObjects.clear();
        for (auto [go, rec] : info.mQueue) {
            if (!rec.go) {  // destroyed elsewhere: only forget it
                mDestoryPoolGameObjects.push_back(go);
                continue;
            }
            rec.mCacheTime += elapsed;
            float limit = rec.type == PoolObjectType::POT_UITip ? kUITipCacheSeconds : mCachTime;
            if (rec.mCacheTime >= limit) mDestoryPoolGameObjects.push_back(go);
            if (!rec.mCanUse) {
                rec.mResetTime += elapsed;
                // With steps of 0.12 s the ninth brings 1.08 and ends the fade; only now is the
                // object deactivated, which Hide had left undone.
                if (rec.mResetTime > kTrailFadeSeconds) {
                    rec.mResetTime = 0;
                    rec.mCanUse = true;
                    go->SetActive(false);
                }
            }
        }
        for (engine::GameObject* go : mDestoryPoolGameObjects) {
            PoolGameObjectInfo* rec = info.mQueue.Find(go);
            // The reference is checked again, since destroying an earlier entry may have taken
            // this one with it as a child.
            if (rec && rec->go) engine::DestroyImmediate(go);
            info.mQueue.Remove(go);
        }
    }
    mDestoryPoolGameObjects.clear();
}

}  // namespace Vantrel
