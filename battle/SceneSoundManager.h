#pragma once
// Positional battle sounds that follow their scene objects relative to the local hero.
class SceneSoundManager {
public:
    // Exists before the first frame.
    static SceneSoundManager& Instance() {
        static SceneSoundManager* instance = new SceneSoundManager();
        return *instance;
    }
    void Update() {}
};
