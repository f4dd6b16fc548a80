/*
 * Edits the value of a text input, keeps its label in step and tracks which input is selected.
 * Typed text passes the limit and the validation one character at a time, while text set from code
 * is only cut to the limit. Edits that alter the value end in Changed, which refreshes the label
 * before it notifies. Selection goes through the UI camera and comes back by OnSelect, where the
 * selected flag and the shared selection pointer are set together.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

namespace {
InputField* g_currentInputField = nullptr;
InputField* g_selection = nullptr;
}  // namespace

// Takes a name in any case or its number, with spaces around it ignored; on failure `out` keeps
// its old value.
bool ParseInputType(std::string_view text, InputType& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "standard" || t == "0") out = InputType::Standard;
    else if (t == "autocorrect" || t == "1") out = InputType::AutoCorrect;
    else if (t == "password" || t == "2") out = InputType::Password;
    else return false;
    return true;
}

bool ParseValidation(std::string_view text, Validation& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "none" || t == "0") out = Validation::None;
    else if (t == "integer" || t == "1") out = Validation::Integer;
    else if (t == "float" || t == "2") out = Validation::Float;
    else if (t == "alphanumeric" || t == "3") out = Validation::Alphanumeric;
    else return false;
    return true;
}

// The copy takes settings and value but starts unselected and without onChange or onSubmit
// handlers, because those members are left out of this list.
InputField::InputField(const InputField& o)
    : Behaviour(o),
      label(o.label),
      characterLimit(o.characterLimit),
      inputType(o.inputType),
      validation(o.validation),
      value_(o.value_),
      defaultText_(o.defaultText_),
      haveDefault_(o.haveDefault_) {}

InputField::~InputField() {
    // The shared pointers must not outlive the object they point to.
    if (g_selection == this) g_selection = nullptr;
    if (g_currentInputField == this) g_currentInputField = nullptr;
}

InputField* InputField::current() { return g_currentInputField; }
InputField* InputField::selection() { return g_selection; }

void InputField::Awake() {
    if (!label.hasPath())
        if (Label* l = gameObject()->GetComponentInChildren<Label>(true)) label.Set(l, transform());
    if (!haveDefault_)
        if (Label* l = label.Get(transform())) {
            // The text has to be read before UpdateLabel below writes over it.
            defaultText_ = l->text();
            haveDefault_ = true;
        }
    UpdateLabel();
}

void InputField::OnDisable() {
    if (selected_) setSelected(false);
}

void InputField::setDefaultText(std::string t) {
    defaultText_ = std::move(t);
    haveDefault_ = true;
    UpdateLabel();
}

void InputField::setValue(std::string v) {
    if (characterLimit > 0 && text::Utf16Length(v) > static_cast<std::size_t>(characterLimit))
        v = text::Utf16Prefix(v, static_cast<std::size_t>(characterLimit));
    // Compared after the cut: with limit 3 and value "abc", setting "abcd" changes nothing and
    // notifies nobody.
    if (v == value_) return;
    value_ = std::move(v);
    Changed();
}

std::string InputField::displayedText() const {
    if (value_.empty() && !selected_) return defaultText_;
    if (inputType == InputType::Password) {
        std::u16string u = text::ToUtf16(value_);
        std::size_t chars = 0;
        for (std::size_t i = 0; i < u.size(); ++i) {
            // The second half of a surrogate pair is not counted, so a character outside the basic
            // plane shows one '*', not two.
            if (u[i] >= 0xDC00 && u[i] <= 0xDFFF && i > 0 && u[i - 1] >= 0xD800 && u[i - 1] <= 0xDBFF) continue;
            ++chars;
        }
        return std::string(chars, '*');
    }
    return value_;
}

void InputField::UpdateLabel() {
    if (Label* l = label.Get(transform())) l->setText(displayedText());
}

void InputField::Changed() {
    UpdateLabel();
    // Restoring the old pointer keeps current() right when a handler changes another input.
    InputField* before = g_currentInputField;
    g_currentInputField = this;
    onChange.Invoke(this);
    g_currentInputField = before;
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters are never text
    switch (validation) {
        case Validation::None: return true;
        // A minus is accepted only while the value is empty, so typing "-5-2" leaves "-52".
        case Validation::Integer: return (c >= '0' && c <= '9') || (c == '-' && value_.empty());
        case Validation::Float:
            return (c >= '0' && c <= '9') || (c == '-' && value_.empty()) ||
                   (c == '.' && value_.find('.') == std::string::npos);
        case Validation::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return true;
}

void InputField::Insert(std::string_view utf8) {
    std::u16string add = text::ToUtf16(utf8);
    std::u16string cur = text::ToUtf16(value_);
    bool changed = false;
    for (std::size_t i = 0; i < add.size();) {
        char32_t c = add[i];
        std::size_t n = 1;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < add.size() && add[i + 1] >= 0xDC00 && add[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (add[i + 1] - 0xDC00);
            n = 2;
        }
        // Each character is a keystroke of its own: one that does not fit is refused alone.
        bool fits = characterLimit <= 0 || cur.size() + n <= static_cast<std::size_t>(characterLimit);
        // With limit 5 and 4 units used, a pair (2 units) is refused, yet a single letter after it
        // still goes in.
        if (fits && Accepts(c)) {
            cur.append(add, i, n);
            value_ = text::ToUtf8(cur);  // validation looks at the value so far
            changed = true;
        }
        i += n;
    }
    // One notification covers the whole insert, however many characters went in.
    if (changed) Changed();
}

void InputField::Backspace() {
    if (value_.empty()) return;
    std::u16string u = text::ToUtf16(value_);
    std::size_t n = 1;
    // A surrogate pair is removed whole; dropping one unit would leave half a character.
    if (u.size() >= 2 && u.back() >= 0xDC00 && u.back() <= 0xDFFF && u[u.size() - 2] >= 0xD800 && u[u.size() - 2] <= 0xDBFF)
        n = 2;
    u.resize(u.size() - n);
    value_ = text::ToUtf8(u);
    Changed();
}

void InputField::Submit() {
    InputField* before = g_currentInputField;
    g_currentInputField = this;
    onSubmit.Invoke(this);
    g_currentInputField = before;
}

void InputField::setSelected(bool on) {
    if (on == selected_) return;
    if (on) {
        // The camera may call OnSelect during this call, so selected_ is checked again below to
        // avoid doing it twice.
        UICamera::setSelectedObject(gameObject());
        if (!selected_) OnSelect(true);  // no UI camera to route it
    } else {
        if (UICamera::selectedObject() == gameObject()) UICamera::setSelectedObject(nullptr);
        if (selected_) OnSelect(false);
    }
}

void InputField::OnSelect(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    // If a new input is selected before the old one is told, the old one finds another input here
    // and leaves the pointer alone.
    if (selected) g_selection = this;
    else if (g_selection == this) g_selection = nullptr;
    // Selection decides whether an empty value shows the default text.
    UpdateLabel();
}

std::string InputField::Describe() const {
    std::string s = "input \"" + displayedText() + "\"";
    if (selected_) s += " (selected)";
    return s;
}

}  // namespace engine::ui
