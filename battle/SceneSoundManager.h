#pragma once
// Battle sounds that belong to a place fade with the distance between their scene object
// and the viewer (the local hero's model, else the spectator's selected hero, else the world
// origin): volume = (30 - min(d, 30)) / 30, set once a frame. The sounds play on the audio
// manager's pooled sources; this only remembers which source belongs to which object.
#include <functional>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace Vantrel::GameEntity {
class Iplayer;
}

class SceneSoundManager {
public:
    // Exists before the first frame.
    static SceneSoundManager& Instance() {
        static SceneSoundManager* instance = new SceneSoundManager();
        return *instance;
    }
    static constexpr float FadeDistance = 30;

    struct Pair {
        engine::Ref<engine::AudioSource> source;
        engine::Ref<engine::GameObject> object;
    };
    // The registered pairs by source.
    Vantrel::Dictionary<engine::AudioSource*, Pair> sceneSound;

    // Registers the pair; a source already registered gets the new object.
    void addSound(engine::AudioSource* source, engine::GameObject* obj);
    // Silences the source (a live one), registered or not, and forgets it.
    void remove(engine::AudioSource* source);
    void Update();
    // Where the sounds are heard from.
    static engine::Vector3 ViewerPosition();
    // The hero a spectator follows (filled by the battle HUD); empty or null: none.
    static inline std::function<std::shared_ptr<Vantrel::GameEntity::Iplayer>()> spectatedHero;

private:
    SceneSoundManager() = default;
    // Silences a registered source if it still exists, and drops its pair.
    void Forget(engine::AudioSource* key);
    std::vector<engine::AudioSource*> removal_;
};
