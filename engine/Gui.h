#pragma once
// A small immediate-mode GUI for debug windows. Headless: every call of a GUI pass is
// recorded (kind, rectangle, text) so tests and tools can read what was drawn; a button
// reports a press when a click on its text was queued before the pass.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct GuiStyle {
    int fontSize = 12;
    Color textColor = Color::white();
};

struct GuiCommand {
    enum Kind { Button, Label, Window, Space, ScrollBegin, ScrollEnd } kind = Label;
    Rect rect;
    std::string text;
    int id = 0;
    int fontSize = 12;
    Color color;
};

class Gui {
public:
    static bool Button(Rect r, std::string_view text);
    static void Label(Rect r, std::string_view text, const GuiStyle* style = nullptr);
    // Draws a window and its content; returns the window's rectangle (a user may move it).
    static Rect Window(int id, Rect r, const std::function<void(int)>& content, std::string_view title);

    // Automatic layout.
    static void Space(float pixels);
    static Vector2 BeginScrollView(Vector2 scrollPosition, float width, float height, bool alwaysShowVertical);
    static void EndScrollView();
    static void LayoutLabel(std::string_view text, float width);

    // Recording.
    static int CommandCount() { return count_; }
    static const GuiCommand& CommandAt(int i) { return commands_[static_cast<std::size_t>(i)]; }
    static std::vector<GuiCommand> LastPass();
    // Queues a press of the button with this text for the next pass.
    static void Click(std::string text);

    static void BeginPass();  // the runtime brackets every pass
    static void EndPass();

private:
    static GuiCommand& Push(GuiCommand::Kind kind, Rect r, std::string_view text);
    static inline std::vector<GuiCommand> commands_;
    static inline int count_ = 0;
    static inline std::vector<std::string> clicks_;
    static inline std::vector<std::string> passClicks_;
};

}  // namespace engine
