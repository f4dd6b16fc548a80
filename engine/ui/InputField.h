#pragma once
// A text input. It is selected by a touch on it (and deselected by a touch elsewhere);
// while selected it receives the typed text, Backspace deletes the last character and
// Return submits. `characterLimit` counts UTF-16 code units (0: no limit); a character
// that would pass the limit is refused, and text set from code is cut to the limit.
//
// Its label (default: the first label below it) shows the value, the value as '*' per
// character for passwords, or `defaultText` while the value is empty and the input is not
// selected. When no default text is set, the label's text at creation becomes it.
#include <string>

#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

enum class InputType { Standard, AutoCorrect, Password };
enum class Validation { None, Integer, Float, Alphanumeric };
bool ParseInputType(std::string_view text, InputType& out);
bool ParseValidation(std::string_view text, Validation& out);

class InputField : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(InputField)
public:
    InputField() = default;
    InputField(const InputField& o);
    ~InputField() override;

    ChildRef<Label> label;
    int characterLimit = 0;
    InputType inputType = InputType::Standard;
    Validation validation = Validation::None;
    Signal<InputField*> onChange;
    Signal<InputField*> onSubmit;

    const std::string& value() const { return value_; }
    // Sets the value (cut to the limit); notifies onChange when it changed.
    void setValue(std::string v);
    const std::string& defaultText() const { return defaultText_; }
    void setDefaultText(std::string t);
    // What the label shows now.
    std::string displayedText() const;

    bool isSelected() const { return selected_; }
    // Selects this input (or removes the selection from it) through the UI camera.
    void setSelected(bool on);
    void RemoveFocus() { setSelected(false); }

    // Typing: appends as much of `utf8` as the limit and the validation allow.
    void Insert(std::string_view utf8);
    void Backspace();
    void Submit();

    static InputField* current();    // the input whose notification runs right now
    static InputField* selection();  // the selected input, or null

    unsigned HandledPointerEvents() const override { return PointerEvent::Select; }
    void OnSelect(bool selected) override;

    void Awake() override;
    void OnDisable() override;

    std::string Describe() const;

private:
    void UpdateLabel();
    void Changed();
    bool Accepts(char32_t c) const;

    std::string value_;
    std::string defaultText_;
    bool haveDefault_ = false;
    bool selected_ = false;
};

}  // namespace engine::ui
