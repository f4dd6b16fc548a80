#include "battle/SceneSoundManager.h"

#include <algorithm>

#include "battle/PlayerManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"

engine::Vector3 SceneSoundManager::ViewerPosition() {
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (players && players->LocalPlayer && players->LocalPlayer->realObject)
        return players->LocalPlayer->realObject->transform()->position();
    if (spectatedHero) {
        if (auto hero = spectatedHero(); hero && hero->realObject) return hero->realObject->transform()->position();
    }
    return engine::Vector3::zero();
}

void SceneSoundManager::addSound(engine::AudioSource* source, engine::GameObject* obj) {
    if (!source) return;
    sceneSound.Set(source, Pair{source, obj});
}

void SceneSoundManager::remove(engine::AudioSource* source) {
    if (!source) return;
    // Silenced whether registered or not: the audio manager hands its pooled sources out in
    // turn, so what the source plays now may be a sound that was never registered.
    source->setVolume(0);
    sceneSound.Remove(source);
}

void SceneSoundManager::Forget(engine::AudioSource* key) {
    const Pair* pair = sceneSound.Find(key);
    if (!pair) return;
    // The key may name a source that no longer exists: only a live one is touched.
    if (engine::AudioSource* live = pair->source.get()) live->setVolume(0);
    sceneSound.Remove(key);
}

void SceneSoundManager::Update() {
    removal_.clear();
    if (sceneSound.empty()) return;
    const engine::Vector3 viewer = ViewerPosition();
    for (auto [key, pair] : sceneSound) {
        engine::AudioSource* source = pair.source.get();
        engine::GameObject* obj = pair.object.get();
        if (!source || !obj) {
            removal_.push_back(key);
            continue;
        }
        const float d = engine::Vector3::Distance(obj->transform()->position(), viewer);
        source->setVolume((FadeDistance - std::min(d, FadeDistance)) / FadeDistance);
    }
    for (engine::AudioSource* key : removal_) Forget(key);
}
