/*
 * Lays out a label's text into lines and picks the font size that fits. Setters that affect the
 * layout store their value and run Process, which wraps the text according to the overflow method.
 * The result is kept as lines, printed size, final font size and a fits flag. The two resizing
 * methods then change the widget's dimensions, with a flag that stops this from starting another
 * layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/SafeMath.h"
#include "engine/Text.h"

namespace engine::ui {

namespace {
// The position in `names` is cast to the enum, so each table must follow the enum's order.
// "outline" and "2" both give the effect with value 2. On failure `out` is untouched.
template <typename E, std::size_t N>
bool ParseNamed(std::string_view text, const std::string_view (&names)[N], E& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    for (std::size_t i = 0; i < N; ++i) {
        if (t == names[i] || t == std::to_string(i)) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}
}  // namespace

bool ParseOverflow(std::string_view text, Overflow& out) {
    static constexpr std::string_view n[] = {"shrinkcontent", "clampcontent", "resizefreely", "resizeheight"};
    return ParseNamed(text, n, out);
}
bool ParseEffect(std::string_view text, Effect& out) {
    static constexpr std::string_view n[] = {"none", "shadow", "outline", "outline8"};
    return ParseNamed(text, n, out);
}
bool ParseAlignment(std::string_view text, TextAlignment& out) {
    static constexpr std::string_view n[] = {"automatic", "left", "center", "right", "justified"};
    return ParseNamed(text, n, out);
}

void Label::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Process();
}
void Label::setFontSize(int s) {
    // Clamped before the comparison, so an oversized request on a label already at the maximum
    // costs no new layout.
    s = std::clamp(s, 1, kMaxFontSize);
    if (s == fontSize_) return;
    fontSize_ = s;
    Process();
}
void Label::setOverflowMethod(Overflow o) {
    overflow_ = o;
    Process();
}
void Label::setMaxLineCount(int n) {
    // Zero means no limit, and negative counts are turned into it.
    maxLines_ = std::max(0, n);
    Process();
}
void Label::setMultiLine(bool on) {
    multiLine_ = on;
    Process();
}
void Label::setSpacingX(float v) {
    spacingX_ = v;
    Process();
}
void Label::setSpacingY(float v) {
    spacingY_ = v;
    Process();
}
void Label::setSupportEncoding(bool on) {
    markup_ = on;
    Process();
}

void Label::OnResize() {
    // Process resizes the widget itself; without this check that would lead back into Process.
    if (!resizing_) Process();
}

TextStyle Label::Style(int size) const { return TextStyle{size, spacingX_, spacingY_, markup_}; }

void Label::Process() {
    int lineLimit = multiLine_ ? maxLines_ : 1;
    std::string_view source = text_;
    std::string single;
    if (!multiLine_ && text_.find('\n') != std::string::npos) {
        // Line breaks become spaces, so the words after a break stay on the single line.
        single = text::ReplaceAll(text_, "\n", " ");
        source = single;
    }
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // The lines are wrapped into the label's spare buffer and then swapped in, so that a
    // label whose text changes every frame keeps reusing the same storage.
    WrappedText& wt = spare_;
    wt.lines.clear();
    wt.width = wt.height = 0;
    wt.fits = true;
    int size = fontSize_;
    if (text_.empty()) {
        // nothing to print: no lines, no size
    } else switch (overflow_) {
        case Overflow::ResizeFreely:
            WrapTextInto(source, Style(size), 0, lineLimit, wt);
            break;
        case Overflow::ResizeHeight:
            WrapTextInto(source, Style(size), w, lineLimit, wt);
            break;
        case Overflow::ClampContent: {
            TextStyle st = Style(size);
            // By this formula, n lines need n * LineHeight - spacingY, as no spacing follows the
            // last one. With line height 24, spacing 4 and height 44, (44 + 4) / 24 gives 2 lines.
            // The small term keeps rounding errors from losing a line.
            int byHeight = SatCast<int>(std::floor((h + st.spacingY + 1e-3f) / LineHeight(st)));
            int limit = lineLimit > 0 ? std::min(lineLimit, byHeight) : byHeight;
            // Not even one line fits: nothing is printed, and fits is false since the text is not
            // empty here.
            if (limit <= 0) {
                wt.fits = text_.empty();
            } else {
                WrapTextInto(source, st, w, limit, wt);
            }
            break;
        }
        case Overflow::ShrinkContent:
            // Sizes are tried one by one from the set size down, and the first that fits is the
            // largest possible.
            for (; size >= 1; --size) {
                const TextStyle st = Style(size);
                // A text needing more lines than the height holds does not fit at this size:
                // the wrapping stops there instead of laying out all of it. At the smallest
                // size the label keeps the lines its height holds.
                int limit = lineLimit;
                const int byHeight = SatCast<int>(std::floor((h + st.spacingY + 1e-3f) / LineHeight(st)));
                // A size whose single line is too tall is skipped without wrapping. Size 1 is
                // wrapped even then, with only the label's own line limit, so the loop always ends
                // with a layout.
                if (byHeight > 0) limit = lineLimit > 0 ? std::min(lineLimit, byHeight) : byHeight;
                else if (size > 1) continue;
                WrapTextInto(source, st, w, limit, wt);
                if (wt.fits && wt.height <= h + 1e-3f && wt.width <= w + 1e-3f) break;
                if (size == 1) break;
            }
            break;
    }
    finalFontSize_ = std::max(1, size);
    lines_.swap(wt.lines);
    printed_ = {wt.width, wt.height};
    fits_ = wt.fits;
    resizing_ = true;
    // Sizes round up to whole units, but an excess under 0.001 is dropped: 80.2 becomes 81, while
    // 80.0004 stays 80.
    if (overflow_ == Overflow::ResizeFreely)
        SetDimensions(SatCast<int>(std::ceil(wt.width - 1e-3f)), SatCast<int>(std::ceil(wt.height - 1e-3f)));
    else if (overflow_ == Overflow::ResizeHeight)
        setHeight(SatCast<int>(std::ceil(wt.height - 1e-3f)));
    resizing_ = false;
}

std::string Label::processedText() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i];
    }
    return out;
}

// Uses the laid-out lines rather than the full text, so lines cut off by the layout are not
// reported.
std::string Label::Describe() const { return "label \"" + StripMarkup(processedText()) + "\""; }

}  // namespace engine::ui
