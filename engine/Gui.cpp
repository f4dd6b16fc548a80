/*
 * Records GUI calls as commands and answers buttons from queued clicks. BeginPass rewinds the
 * count and takes over the queued clicks, the calls append through Push, and EndPass drops the
 * clicks no button used. The commands stay readable until the next BeginPass.
 */
#include "engine/Gui.h"

#include <algorithm>

namespace engine {

GuiCommand& Gui::Push(GuiCommand::Kind kind, Rect r, std::string_view text) {
    if (static_cast<std::size_t>(count_) == commands_.size()) commands_.emplace_back();
    // Slots outlive a pass, so every field is reset or the old command would show through. The
    // returned reference holds only until the next Push, which may grow the vector.
    GuiCommand& c = commands_[static_cast<std::size_t>(count_++)];
    c.kind = kind;
    c.rect = r;
    c.text.assign(text);  // reuses the element's capacity
    c.id = 0;
    c.fontSize = 12;
    c.color = Color::white();
    return c;
}

bool Gui::Button(Rect r, std::string_view text) {
    Push(GuiCommand::Button, r, text);
    auto it = std::find(passClicks_.begin(), passClicks_.end(), text);
    if (it == passClicks_.end()) return false;
    // One click serves one button: with two "OK" buttons and one queued click, the first drawn
    // reports it and the second returns false.
    passClicks_.erase(it);
    return true;
}

void Gui::Label(Rect r, std::string_view text, const GuiStyle* style) {
    GuiCommand& c = Push(GuiCommand::Label, r, text);
    if (style) {
        c.fontSize = style->fontSize;
        c.color = style->textColor;
    }
}

Rect Gui::Window(int id, Rect r, const std::function<void(int)>& content, std::string_view title) {
    Push(GuiCommand::Window, r, title).id = id;
    if (content) content(id);
    return r;
}

void Gui::Space(float pixels) { Push(GuiCommand::Space, Rect(0, 0, 0, pixels), {}); }

Vector2 Gui::BeginScrollView(Vector2 pos, float width, float height, bool alwaysShowVertical) {
    Push(GuiCommand::ScrollBegin, Rect(pos.x, pos.y, width, height), {}).id = alwaysShowVertical ? 1 : 0;
    return pos;
}

void Gui::EndScrollView() { Push(GuiCommand::ScrollEnd, {}, {}); }

void Gui::LayoutLabel(std::string_view text, float width) { Push(GuiCommand::Label, Rect(0, 0, width, 0), text); }

std::vector<GuiCommand> Gui::LastPass() {
    // After a pass of ten commands and then one of three, seven stale slots follow the first
    // count_ and are left out.
    return std::vector<GuiCommand>(commands_.begin(), commands_.begin() + count_);
}

void Gui::Click(std::string text) { clicks_.push_back(std::move(text)); }

void Gui::BeginPass() {
    count_ = 0;
    if (!clicks_.empty()) {
        passClicks_ = std::move(clicks_);
        clicks_.clear();
    }
}

void Gui::EndPass() { passClicks_.clear(); }

}  // namespace engine
