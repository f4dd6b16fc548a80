/*
 * Simulates playback in one shared state with no timer of its own. IsPlaying moves the clock, so
 * it must be polled every frame: a frame without a poll adds no time.
 */
#include "engine/MoviePlayer.h"

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine {

namespace {
struct MovieState {
    bool playing = false;
    std::string file;
    float length = 0;
    float elapsed = 0;
    int lastFrame = -1;
    MovieControlMode mode = MovieControlMode::Full;
};
MovieState& Movies() {
    static MovieState s;
    return s;
}
float LengthOf(const std::string& file) {
    auto text = Resources::LoadText("Movies/" + file);
    if (!text) return MoviePlayer::kDefaultLength;
    auto v = text::ParseFloat(text::Trim(*text));
    // Missing, unreadable or negative lengths use the default. Zero is accepted and ends the movie
    // at the first poll in a later frame.
    return v && *v >= 0 ? *v : MoviePlayer::kDefaultLength;
}
bool Skippable(MovieControlMode m) { return m != MovieControlMode::Hidden; }
}  // namespace

void MoviePlayer::Play(const std::string& file, Color, MovieControlMode mode, MovieScalingMode) {
    MovieState& s = Movies();
    s.playing = true;
    s.file = file;
    s.length = LengthOf(file);
    s.elapsed = 0;
    // Counts the starting frame as handled, so the click that started the movie can't also end it.
    s.lastFrame = Time::frameCount();
    s.mode = mode;
}

bool MoviePlayer::IsPlaying() {
    MovieState& s = Movies();
    if (!s.playing) return false;
    const int frame = Time::frameCount();
    // Further polls in the same frame change nothing, so several callers don't speed the movie up.
    if (frame != s.lastFrame) {
        s.lastFrame = frame;
        s.elapsed += static_cast<float>(Time::unscaledDeltaTime());
        if (Skippable(s.mode) && (Input::anyKeyDown() || Input::GetMouseButtonDown(0) || Input::touchCount() > 0))
            s.playing = false;
        if (s.elapsed >= s.length) s.playing = false;
    }
    return s.playing;
}

void MoviePlayer::Skip() {
    // Clears only the flag; file, length and elapsed time stay readable.
    if (Skippable(Movies().mode)) Movies().playing = false;
}

const std::string& MoviePlayer::CurrentFile() { return Movies().file; }
float MoviePlayer::Length() { return Movies().length; }
float MoviePlayer::Elapsed() { return Movies().elapsed; }
void MoviePlayer::Reset() { Movies() = MovieState{}; }

}  // namespace engine
