#pragma once
// One stop of a colour gradient (the ribbon trails hold arrays of them).
#include "engine/Math.h"

class ColorKey {
public:
    engine::Color color = engine::Color::white();
    float time = 1.0f;  // position of the stop in the gradient, 0 to 1

    ColorKey() = default;
    ColorKey(engine::Color c, float t) : color(c), time(t) {}
};
