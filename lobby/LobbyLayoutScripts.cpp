/*
 * Drives two scripts from what sits on or below their own object. The toggle script subscribes to
 * its toggle and applies its path lists on each change and each enable; the text list keeps a
 * bounded history and rewrites its whole label after each Add.
 */
#include "lobby/LobbyLayoutScripts.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Vantrel::View {

void UIToggleShow::Awake() {
    auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    // A non-zero token marks the subscription as made, so a repeated Awake adds no second handler.
    // The copy constructor leaves token_ at 0, so a copied script subscribes for itself.
    if (toggle && token_ == 0) token_ = toggle->onChange.Add([this](engine::ui::Toggle*) { Apply(); });
}

void UIToggleShow::Apply() {
    auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    // Without a toggle the state counts as off, which shows the showWhenOff objects.
    const bool on = toggle && toggle->value();
    auto show = [this](const std::vector<std::string>& paths, bool shown) {
        for (const std::string& path : paths) {
            engine::Transform* t = engine::ui::ResolveRelative(transform(), path);
            if (t && t->gameObject()->activeSelf() != shown) t->gameObject()->SetActive(shown);
        }
    };
    show(showWhenOn, on);
    show(showWhenOff, !on);
}

engine::ui::Label* UITextList::Target() const {
    if (textLabel.hasPath()) return textLabel.Get(transform());
    if (auto* label = gameObject()->GetComponent<engine::ui::Label>()) return label;
    return gameObject()->GetComponentInChildren<engine::ui::Label>(true);
}

void UITextList::Add(const std::string& line) {
    lines_.push_back(line);
    const auto keep = static_cast<std::size_t>(std::max(1, paragraphHistory));
    // With a history of 50, the 51st line drops the oldest one.
    if (lines_.size() > keep) lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(keep));
    ScrollToEnd();
}

void UITextList::Clear() {
    lines_.clear();
    first_ = 0;
    if (engine::ui::Label* label = Target()) label->setText("");
}

void UITextList::ScrollToEnd() {
    const auto shown = static_cast<std::size_t>(std::max(1, maxLines));
    first_ = lines_.size() > shown ? lines_.size() - shown : 0;
    std::string text;
    for (std::size_t i = first_; i < lines_.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += lines_[i];
    }
    if (engine::ui::Label* label = Target()) label->setText(text);
}

}  // namespace Vantrel::View
