/*
 * Plays one movie under a coroutine and cleans up after it. PlayMovie leaves the settings in
 * static members and creates an object carrying this component; OnEnable reads them and starts
 * Play, which puts up the mask, waits for the player to stop, then removes mask and object.
 */
#include "shell/UIPlayMovie.h"

#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/MoviePlayer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

namespace {
bool MovieEnded() { return !engine::MoviePlayer::IsPlaying(); }
}  // namespace

void UIPlayMovie::PlayMovie(const std::string& name, engine::Color col, int mode, int scal) {
    mName = name;
    mCol = col;
    mMode = mode;
    mScal = scal;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(kLayout);
    // Without the layout a bare object with this component does the same job. In both cases the
    // settings are stored beforehand, because OnEnable reads them.
    if (!prefab || !prefab->root) {
        engine::GameObject* go = engine::GameObject::Create("PlayMovie");
        go->AddComponent<UIPlayMovie>();
        return;
    }
    engine::Instantiate(prefab->root.get());
}

void UIPlayMovie::OnEnable() {
    if (mName.empty()) return;
    StartCoroutine(Play());
}

engine::Routine UIPlayMovie::Play() {
    CreateMark();
    engine::MoviePlayer::Play(mName, mCol, static_cast<engine::MovieControlMode>(mMode),
                              static_cast<engine::MovieScalingMode>(mScal));
    // Checks again whether the player has stopped, so everything below waits for the movie's end.
    co_await engine::WaitUntil(&MovieEnded);
    DestroyMark();
    engine::Destroy(gameObject());
}

void UIPlayMovie::CreateMark() {
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    if (!cam) return;
    engine::GameObject* mark = LoadUiResource::AddChildObject(cam->transform(), kMaskLayout);
    if (!mark) return;
    objMark = mark;
    if (engine::Transform* bg = mark->transform()->Find("Background"))
        if (auto* sprite = bg->gameObject()->GetComponent<engine::ui::Sprite>()) sprite->setAlpha(1);
}

void UIPlayMovie::DestroyMark() {
    if (objMark) engine::Destroy(objMark.get());
    objMark.reset();
}
