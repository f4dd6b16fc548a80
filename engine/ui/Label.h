#pragma once
// A text widget. Its text is measured with the fixed metrics of TextMetrics.h, so how it
// wraps and how large it prints is the same everywhere.
//
// Overflow (how text and rectangle fit each other):
//   ShrinkContent  wraps at the width; when the lines do not fit the height (or maxLines)
//                  the font size goes down one step at a time until they do (finalFontSize)
//   ClampContent   wraps at the width; lines past the height (or maxLines) are cut off
//   ResizeFreely   no wrapping: the rectangle takes the size of the printed text
//   ResizeHeight   wraps at the width; the height takes the height of the printed text
// Sizes set by resizing are whole pixels, rounded up. A label that is not multi-line keeps
// to one line (maxLines 1).
#include <string>
#include <vector>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class Effect { None, Shadow, Outline, Outline8 };
enum class TextAlignment { Automatic, Left, Center, Right, Justified };
bool ParseOverflow(std::string_view text, Overflow& out);
bool ParseEffect(std::string_view text, Effect& out);
bool ParseAlignment(std::string_view text, TextAlignment& out);

class Label : public Widget {
    ENGINE_COMPONENT(Label)
public:
    Label() = default;
    Label(const Label&) = default;

    const std::string& text() const { return text_; }
    void setText(std::string t);

    // The largest size a label prints at; a larger one (from a broken layout or table) is
    // held at it, since shrinking to fit tries every size below in turn.
    static constexpr int kMaxFontSize = 4096;
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    // The size the text prints at (below fontSize when ShrinkContent had to shrink it).
    int finalFontSize() const { return finalFontSize_; }

    Overflow overflowMethod() const { return overflow_; }
    void setOverflowMethod(Overflow o);
    int maxLineCount() const { return maxLines_; }
    void setMaxLineCount(int n);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    float spacingX() const { return spacingX_; }
    void setSpacingX(float v);
    float spacingY() const { return spacingY_; }
    void setSpacingY(float v);
    bool supportEncoding() const { return markup_; }
    void setSupportEncoding(bool on);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }

    Effect effectStyle() const { return effect_; }
    void setEffectStyle(Effect e) { effect_ = e; }
    Color effectColor() const { return effectColor_; }
    void setEffectColor(Color c) { effectColor_ = c; }
    Vector2 effectDistance() const { return effectDistance_; }
    void setEffectDistance(Vector2 d) { effectDistance_ = d; }

    // The lines as printed (markup kept), joined by '\n'.
    std::string processedText() const;
    const std::vector<std::string>& printedLines() const { return lines_; }
    // Size of the printed text in pixels.
    Vector2 printedSize() const { return printed_; }
    // Whether the whole text shows (nothing was cut off).
    bool fitsText() const { return fits_; }

    std::string Describe() const override;

protected:
    void OnResize() override;

private:
    void Process();
    TextStyle Style(int size) const;

    std::string text_;
    int fontSize_ = 16;
    int finalFontSize_ = 16;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLines_ = 0;
    bool multiLine_ = true;
    float spacingX_ = 0;
    float spacingY_ = 0;
    bool markup_ = true;
    TextAlignment alignment_ = TextAlignment::Automatic;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::black();
    Vector2 effectDistance_{1, 1};

    std::vector<std::string> lines_;
    WrappedText spare_;  // storage the next wrapping reuses
    Vector2 printed_;
    bool fits_ = true;
    bool resizing_ = false;
};

}  // namespace engine::ui
