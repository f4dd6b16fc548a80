#pragma once
// The shared button components that turn the toolkit's press and click notifications into
// calls of handlers registered in code, each with the button's index (PrIe) so one
// handler can serve a row of like buttons. A press down may play the button's sound.
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AudioClip;
}

class GuiBase : public engine::Behaviour, public engine::ui::PointerHandler {
public:
    using HandleOnPress = Callback<int, bool>;

    GuiBase() = default;
    GuiBase(const GuiBase&) = default;

    void AddListener(int ie, const HandleOnPress& handler) {
        PrIe = ie;
        Handler = Handler + handler;
    }
    void AddListener(const HandleOnPress& handler) { Handler = Handler + handler; }
    void RemoveListener(const HandleOnPress& handler) { Handler = Handler - handler; }

    unsigned HandledPointerEvents() const override {
        return engine::ui::PointerEvent::Press | engine::ui::PointerEvent::Click;
    }
    // Plays the sound when the touch goes down.
    void OnPress(bool pressed) override;

    std::shared_ptr<engine::AudioClip> Sound;
    HandleOnPress Handler;
    int PrIe = 0;
};

class ButtonOnPress : public GuiBase {
    ENGINE_COMPONENT(ButtonOnPress)
public:
    enum class EventType { ClickType = 0, PressType = 1 };

    ButtonOnPress() = default;
    ButtonOnPress(const ButtonOnPress&) = default;

    void AddListener(int ie, const HandleOnPress& handler, EventType type = EventType::ClickType) {
        PrIe = ie;
        AddListener(handler, type);
    }
    void AddListener(const HandleOnPress& handler, EventType type = EventType::ClickType) {
        HandleOnPress& list = type == EventType::ClickType ? ClickHandler : PressHandler;
        list = list + handler;
    }
    void RemoveListener(const HandleOnPress& handler, EventType type = EventType::ClickType) {
        HandleOnPress& list = type == EventType::ClickType ? ClickHandler : PressHandler;
        list = list - handler;
    }

    void OnPress(bool pressed) override;
    void OnClick() override;

    HandleOnPress ClickHandler;
    HandleOnPress PressHandler;
};

class DbClickBotton : public GuiBase {
    ENGINE_COMPONENT(DbClickBotton)
public:
    using HandleOnClick = Callback<int>;
    using HandleOnDbClick = Callback<int>;
    static constexpr float kDoubleClickTime = 0.3f;

    DbClickBotton() = default;
    DbClickBotton(const DbClickBotton&) = default;

    void AddListener(int ie, const HandleOnClick& handler) {
        PrIe = ie;
        Handler = Handler + handler;
    }
    void AddListener(const HandleOnClick& handler) { Handler = Handler + handler; }
    void RemoveListener(const HandleOnClick& handler) { Handler = Handler - handler; }
    void AddListenerDb(int ie, const HandleOnDbClick& handler) {
        PrIe = ie;
        DbHandler = DbHandler + handler;
    }
    void AddListenerDb(const HandleOnDbClick& handler) { DbHandler = DbHandler + handler; }
    void RemoveListenerDb(const HandleOnDbClick& handler) { DbHandler = DbHandler - handler; }

    void OnClick() override;

    float ClickTime = 0;
    HandleOnClick Handler;  // its own click list: hides GuiBase::Handler, which it never calls
    HandleOnDbClick DbHandler;
};

// Reports presses and shows a selection sprite while pressed, or toggles it as a check box.
// Once disabled it leaves the sprite to its owner (ShowSelectPic) but still reports presses.
class ButtonSelectPic : public GuiBase {
    ENGINE_COMPONENT(ButtonSelectPic)
public:
    enum class SelectState { EnableState = 0, DisableState = 1 };

    ButtonSelectPic() = default;
    ButtonSelectPic(const ButtonSelectPic&) = default;

    void ShowSelectPic(bool show);
    void SelectPic(bool pressed);
    // Logs what the widget lacks to work fully.
    void ErrorTip();

    void OnEnable() override { ErrorTip(); }
    void OnDisable() override { state = SelectState::DisableState; }
    void OnPress(bool pressed) override;

    engine::ui::Sprite* selectSprite() const { return spriteSelect.Get(transform()); }

    engine::ui::ChildRef<engine::ui::Sprite> spriteSelect;
    bool resetAfterPress = true;
    bool IsCheckBox = false;
    SelectState state = SelectState::EnableState;
};

// Reports presses and swaps its sprite's name by a small state: normal while pressed, the
// click look after a press, the disabled look while disabled.
class ButtonChangePic : public GuiBase {
    ENGINE_COMPONENT(ButtonChangePic)
public:
    enum class SelectState { EnableState = 0, ResetState = 1, DisableState = 2 };

    ButtonChangePic() = default;
    ButtonChangePic(const ButtonChangePic&) = default;

    void SetSelectState(SelectState s);
    void ButtonChang(bool pressed);

    void OnEnable() override;
    void OnDisable() override { SetSelectState(SelectState::DisableState); }
    void OnPress(bool pressed) override;

    engine::ui::Sprite* sprite() const { return currentTure.Get(transform()); }

    engine::ui::ChildRef<engine::ui::Sprite> currentTure;
    std::string enableName;
    std::string clickName;
    std::string disableName;
    bool isUpResset = true;
    SelectState selectState = SelectState::EnableState;
};
