#pragma once
// The overlay of the first tutorial map ("Guide/UINewsGuide"): the parent under which the
// tutorial's on-screen objects are found. Once enabled it stays the instance; a destroyed
// overlay reads as none through the live-object test of the reference.
#include "engine/Component.h"
#include "engine/Object.h"

class UINewsGuide : public engine::Behaviour {
    ENGINE_COMPONENT(UINewsGuide)
public:
    static inline engine::Ref<UINewsGuide> Instance;
    void OnEnable() override { Instance = this; }
};
