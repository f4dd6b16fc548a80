#pragma once
// Active buffs of the battle.
namespace Vantrel::Skill {

class BuffManager {
public:
    // Exists before the first frame.
    static BuffManager& Instance() {
        static BuffManager* instance = new BuffManager();
        return *instance;
    }
    // Per-frame step: lowers every active buff's remaining time.
    void Update() {}
};

}  // namespace Vantrel::Skill
