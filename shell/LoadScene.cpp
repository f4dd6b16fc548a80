/*
 * Runs the loading screen from its creation until the next game state takes over. Awake finds the
 * flash and the tip label and records where the bar starts, so it has to run before PlaceFlash can
 * move anything. LoadAsignedSene stores the async operation, and until then Update returns at
 * once. From then on each Update advances the bar and polls the operation for completion.
 */
#include "shell/LoadScene.h"

#include "battle/EffectManager.h"
#include "config/ConfigReader.h"
#include "config/LoadingTipData.h"
#include "config/ReadPreLoadConfig.h"
#include "config/ReadReleaseResourceConfig.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace {

// Depth-first search: a child's name is tested before its subtree is entered, so the first match
// from the top wins. The name of the starting transform itself is not tested.
engine::Transform* FindByName(engine::Transform* t, std::string_view name) {
    for (engine::Transform* c : t->children()) {
        if (c->gameObject()->name() == name) return c;
        if (engine::Transform* found = FindByName(c, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Copies just the two fields registered for layout files. The load operation, progress and found
// objects start at their defaults, and a copy gets its own through Awake and Start.
LoadScene::LoadScene(const LoadScene& o)
    : engine::Behaviour(o), m_ProGressbar(o.m_ProGressbar), isCloseBySelf(o.isCloseBySelf) {}

void LoadScene::Awake() {
    sInstance = this;
    if (engine::ui::ProgressBar* b = bar()) {
        if (engine::ui::Widget* fg = b->foregroundWidget()) startX = fg->transform()->localPosition().x;
        if (engine::Transform* flash = FindByName(b->transform(), "load_flash")) objEffect = flash->gameObject();
    }
    if (engine::Transform* tip = transform()->Find("ShowTip/ShowTip_001/TipLabel/randLable1"))
        labelTip = tip->gameObject()->GetComponent<engine::ui::Label>();
}

void LoadScene::PlaceFlash() {
    engine::ui::ProgressBar* b = bar();
    engine::ui::Widget* fg = b ? b->foregroundWidget() : nullptr;
    if (!fg || !objEffect) return;
    engine::Vector3 at = fg->transform()->localPosition();
    // With startX -400, a width of 800 and a value of 0.25 the flash lands at x = -200. Its y and
    // z follow the foreground widget.
    at.x = startX + b->value() * static_cast<float>(fg->width());
    objEffect->transform()->setLocalPosition(at);
}

void LoadScene::OnEnable() {
    if (engine::ui::ProgressBar* b = bar()) {
        b->setValue(0);
        PlaceFlash();
    }
    // One tip from the bag of tips not shown yet.
    std::vector<std::int32_t> picked = GameDefine::GameMethod::GetRandIntArrayFromList(&LoadingTipData::GetIdList(), 1);
    // With no tip id, or an id without a row, the label keeps the text it already has.
    const LoadingTipData* tip = picked.empty() ? nullptr : ConfigReader::GetLoadingTipInfo(picked.front());
    if (tip && labelTip) labelTip->setText(tip->Tip);
}

void LoadScene::Start() {
    Progress = 0;
    isEnd = false;
}

void LoadScene::LoadAsignedSene(const std::string& name) {
    Vantrel::Effect::EffectManager::Instance().DestroyAllEffect();
    Vantrel::GameObjectPool::Instance().Clear();
    async = Vantrel::Resource::ResourcesManager::Instance().loadLevel(name, nullptr, "Level");
}

void LoadScene::Update() {
    if (!async) return;
    if (engine::ui::ProgressBar* b = bar()) {
        // The bar counts updates, not real load progress: ten of them take it from 0 to 100, and
        // it stays there because 100 is not below the limit.
        if (Progress < MaxProgressPerc) Progress += 10;
        b->setValue(static_cast<float>(Progress) / 100.0f);
        PlaceFlash();
    }
    // isEnd holds the delegate and the preload to one run when the screen stays open after the
    // load.
    if (async->Complete() && !isEnd) {
        if (OnLoadFinish) {
            OnLoadFinish(GState);
            isEnd = true;
            ReadPreLoadConfig::Instance().PreLoad();
        }
        if (isCloseBySelf) CloseLoading();
    }
}

void LoadScene::CloseLoading() { engine::DestroyImmediate(gameObject()); }

void LoadScene::ReleaseResource() {
    ReadReleaseResourceConfig::Instance().ForceReleaseResource();
    // Memory is released as soon as nothing holds it; unloading the unused assets is all
    // a full collection would add.
    engine::Resources::UnloadUnusedAssets();
}

void LoadScene::OnDestroy() {
    // A newer screen may have replaced the instance in its Awake, and that one must stay
    // registered.
    if (sInstance.get() == this) sInstance = nullptr;
}

void RegisterLoadScene() {
    engine::ComponentRegistry::Add<LoadScene>()
        .Prop("m_ProGressbar", engine::ui::RefProp(&LoadScene::m_ProGressbar))
        .Prop("isCloseBySelf", &LoadScene::isCloseBySelf);
}
