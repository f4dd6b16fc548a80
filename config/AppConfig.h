#pragma once
// Application-wide constants.

class AppConfig {
public:
    // Target frame rate the frame-rate object sets at start.
    static constexpr int APP_FRAMERATE = 400;
    // Switch of the colour-tagged log, which writes only while it is on.
    static constexpr bool SHOW_DEBUG = true;
};
