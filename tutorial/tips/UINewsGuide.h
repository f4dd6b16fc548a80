#pragma once
// The overlay of a tutorial map ("Guide/UINewsGuide"): the guide's show and animation steps
// find their objects under it. The script stores itself when it is enabled; a destroyed
// overlay reads as none.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Vantrel::GuideDate {

class UINewsGuide : public engine::Behaviour {
    ENGINE_COMPONENT(UINewsGuide)
public:
    static inline engine::Ref<UINewsGuide> Instance;

    void OnEnable() override { Instance = this; }
};

}  // namespace Vantrel::GuideDate
