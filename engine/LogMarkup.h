#pragma once
// Log lines may carry the rich-text markup of the engine console: "<color=NAME>" or
// "<color=#RRGGBB>" ... "</color>", "<b>" ... "</b>", "<i>" ... "</i>" and "<size=N>" ...
// "</size>". The sinks that write for people render it: a terminal gets ANSI colours, bold
// and italics; a pipe or a file gets the text with the tags taken out. Anything else between
// '<' and '>' is text and is kept.
#include <string>
#include <string_view>

namespace engine {

enum class MarkupOutput { Plain, Ansi };

// `text` with its markup rendered for `output`. An ANSI rendering that changed the style
// ends with a reset, so nothing leaks into the next line.
std::string RenderLogMarkup(std::string_view text, MarkupOutput output);

// Whether `text` may hold markup at all (a quick test before rendering).
inline bool MayHoldMarkup(std::string_view text) { return text.find('<') != std::string_view::npos; }

// ANSI for a stream that is a terminal, unless the NO_COLOR variable is set (not empty) or
// TERM is "dumb"; plain text otherwise.
MarkupOutput MarkupOutputFor(int fileDescriptor);

}  // namespace engine
