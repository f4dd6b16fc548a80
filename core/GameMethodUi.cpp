// GameMethod: the UI camera and the layout helpers.
#include <stdexcept>
#include <vector>

#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/VantrelUI.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"

namespace GameDefine {

namespace {
// A function-local static, made on first use; the reference reads null once the camera is
// destroyed, which makes GetUiCamera look it up again.
engine::Ref<engine::ui::UICamera>& CachedUiCamera() {
    static engine::Ref<engine::ui::UICamera> camera;
    return camera;
}

engine::GameObject* InstantiateLayout(const std::string& path) {
    auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(
        path, Vantrel::Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
    // A missing unit, asset or root ends in the same exception, so the callers use the result
    // without a null check.
    if (!prefab || !prefab->root) throw std::runtime_error("layout not found: " + path);
    return engine::Instantiate(prefab->root.get());
}
}  // namespace

engine::ui::UICamera* GameMethod::GetUiCamera() {
    auto& cached = CachedUiCamera();
    // A failed lookup is not remembered: while the UI root or its camera is absent, each call
    // tries again and returns null.
    if (!cached && VantrelUI::Instance) {
        if (engine::Transform* cam = VantrelUI::Instance->CameraTransform())
            cached = cam->gameObject()->GetComponent<engine::ui::UICamera>();
    }
    return cached.get();
}

engine::GameObject* GameMethod::LoadProgress() {
    engine::GameObject* go = InstantiateLayout(GameConstDefine::LoadProsPath);
    engine::DontDestroyOnLoad(go);
    // Without a UI camera the layout stays unparented. Scale and position are set after the
    // parenting, so they are relative to the camera.
    if (engine::ui::UICamera* cam = GetUiCamera()) go->transform()->SetParent(cam->transform(), false);
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    return go;
}

void GameMethod::RemoveUI(const std::string& name) {
    engine::ui::UICamera* cam = GetUiCamera();
    if (!cam) return;
    // Matches are gathered first, because destroying at once changes the child list that the loop
    // is walking.
    std::vector<engine::GameObject*> doomed;
    for (engine::Transform* child : cam->transform()->children())
        if (child->gameObject()->name() == name) doomed.push_back(child->gameObject());
    for (engine::GameObject* go : doomed) engine::DestroyImmediate(go);
}

engine::GameObject* GameMethod::CreateWindow(const std::string& name, engine::Vector3 position,
                                             engine::GameObject* father) {
    engine::GameObject* go = InstantiateLayout(name);
    if (father) go->transform()->SetParent(father->transform(), false);
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(position);
    return go;
}

void GameMethod::ScrollViewTweenPosition(engine::ui::ScrollView* mScroll, float dis) {
    if (!mScroll) return;
    engine::Transform* t = mScroll->transform();
    engine::Vector3 p = t->localPosition();
    t->setLocalPosition(engine::Vector3(p.x + dis, p.y, p.z));
    // The clip window moves the opposite way, so it stays put on screen while the content slides:
    // with dis = 30, x goes from 0 to 30 and the clip offset from 0 to -30.
    if (engine::ui::Panel* panel = mScroll->panel()) {
        engine::Vector2 c = panel->clipOffset();
        panel->setClipOffset(engine::Vector2(c.x - dis, c.y));
    }
    mScroll->RestrictWithinBounds(false);
}

}  // namespace GameDefine
