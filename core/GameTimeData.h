#pragma once
// The battle clock shown by the HUD: whole seconds since the battle's start, refreshed about
// once a second.
#include <chrono>
#include <cstdint>

#include "core/Singleton.h"
#include "engine/GameObject.h"

class GameTimeData : public Vantrel::Singleton<GameTimeData> {
public:
    float deltaTime = 0;
    std::int64_t TimeStart = 0;
    bool starCount = false;
    bool gameStart = false;
    std::chrono::seconds gametTime{0};

    // The server clock's lead over the client's, milliseconds (0 when unset). The account
    // model sits above this layer and fills it in.
    static inline std::int64_t (*serverTimeDiff)() = nullptr;

    // The battle's start time in the server's clock, milliseconds.
    void UpdatePlayTime(std::int64_t time);
    void StartCountTime() { starCount = true; }
    void EndCountTime() {
        starCount = false;
        gameStart = false;
    }
    bool GetStartTag() const { return starCount && gameStart; }
    // The last step of the main loop.
    void OnUpdate();

private:
    void Refresh();
};

namespace Vantrel::GameData {

// Holder of the two base-destruction effects.
class LoadBaseDate {
public:
    static LoadBaseDate& Instance();
    void LoadBase();

    engine::Ref<engine::GameObject> BaseA;
    engine::Ref<engine::GameObject> BaseB;
};

}  // namespace Vantrel::GameData
