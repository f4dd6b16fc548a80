#pragma once
// Layout scripts of the lobby screens.
//
// UIToggleShow: sits next to a toggle and shows the objects of `showWhenOn` while the
// toggle is on and those of `showWhenOff` while it is off (paths relative to its own object,
// '|'-separated): the tabs of a page switch their panels with it.
//
// UITextList: a scrolling list of text lines shown by its `textLabel` (by default the label
// on its object, or the first label below it). Add appends a line and keeps only the last `maxLines` in view, the way
// a chat box shows its newest lines; Clear empties it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"

namespace Vantrel::View {

class UIToggleShow : public engine::Behaviour {
    ENGINE_COMPONENT(UIToggleShow)
public:
    UIToggleShow() = default;
    UIToggleShow(const UIToggleShow& o) : Behaviour(o), showWhenOn(o.showWhenOn), showWhenOff(o.showWhenOff) {}

    std::vector<std::string> showWhenOn;
    std::vector<std::string> showWhenOff;

    // Shows and hides the objects for the toggle's value.
    void Apply();

    void Awake() override;
    void OnEnable() override { Apply(); }

private:
    int token_ = 0;
};

class UITextList : public engine::Behaviour {
    ENGINE_COMPONENT(UITextList)
public:
    UITextList() = default;
    UITextList(const UITextList& o)
        : Behaviour(o), textLabel(o.textLabel), maxLines(o.maxLines), paragraphHistory(o.paragraphHistory) {}

    engine::ui::ChildRef<engine::ui::Label> textLabel;
    int maxLines = 8;
    int paragraphHistory = 50;

    void Add(const std::string& line);
    void Clear();
    // Shows the newest lines.
    void ScrollToEnd();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    engine::ui::Label* Target() const;
    std::vector<std::string> lines_;
    std::size_t first_ = 0;
};

}  // namespace Vantrel::View
