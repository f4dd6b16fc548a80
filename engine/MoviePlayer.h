#pragma once
// The full-screen movie player. Headless, a movie "plays" for its length: the number in
// the text resource "Movies/<file>" (for "cg.mp4" the file resources/Movies/cg.mp4.txt
// holding e.g. "3.5"), else kDefaultLength seconds. With a control mode that allows it, a
// touch, a click or a key press ends it early (Skip does the same). Time is the engine's
// unscaled frame time, so stepped clocks drive it.
#include <string>

#include "engine/Math.h"

namespace engine {

enum class MovieControlMode { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };
enum class MovieScalingMode { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

class MoviePlayer {
public:
    static constexpr float kDefaultLength = 5.0f;

    // Starts a movie (a movie already playing is replaced).
    static void Play(const std::string& file, Color background, MovieControlMode mode, MovieScalingMode scaling);
    // True while a movie plays; advances it by the frame's time and ends it when its length
    // is reached or the player's input ends it.
    static bool IsPlaying();
    // Ends the movie now when its control mode lets the player cut it short.
    static void Skip();
    static const std::string& CurrentFile();
    static float Length();
    static float Elapsed();
    // Forgets every movie (tests).
    static void Reset();
};

}  // namespace engine
