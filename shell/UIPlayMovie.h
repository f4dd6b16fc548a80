#pragma once
// Plays the opening movie full screen with a mask layout over the UI, then removes itself.
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"

class UIPlayMovie : public engine::Behaviour {
    ENGINE_COMPONENT(UIPlayMovie)
public:
    static constexpr const char* kLayout = "Game/PlayMovie";
    static constexpr const char* kMaskLayout = "Guis/Over/morvelin";

    UIPlayMovie() = default;
    UIPlayMovie(const UIPlayMovie&) : engine::Behaviour() {}

    // Stores the settings and creates the player layout, which plays on being enabled.
    static void PlayMovie(const std::string& name, engine::Color col, int mode, int scal);

    static inline std::string mName;
    static inline engine::Color mCol = engine::Color::black();
    static inline int mMode = 3;
    static inline int mScal = 3;

    void OnEnable() override;

    engine::Ref<engine::GameObject> objMark;

private:
    engine::Routine Play();
    void CreateMark();
    void DestroyMark();
};
