/*
 * Builds the tables that let layout text configure UI components: property names are paired with a
 * field or with a function that parses the text and applies it. Simple fields are mostly bound
 * directly, while setters and enums go through With, which applies a value only after its text has
 * parsed. Templates add the properties that widgets, tweens and bars share, because each component
 * type has a builder of its own. RegisterComponents then goes through the types one after another.
 */
#include "engine/ui/Registration.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

namespace {

// A property parsed by `parse` into a value handed to `apply`.
template <typename C, typename V, typename P, typename A>
auto With(P parse, A apply) {
    // Both callables are captured by value because the lambda is returned and outlives the
    // parameters.
    return [parse, apply](C& c, std::string_view text) {
        // Parsing goes into a local, so text that fails to parse returns false without reaching
        // the setter, and the component keeps what it had.
        V v{};
        if (!parse(text, v)) return false;
        apply(c, v);
        return true;
    };
}

// A field that may sit in a base class of C.
template <typename C, typename B, typename V>
auto Field(V B::*m) {
    // The caller names C, and B is deduced from the member pointer: &Tween::duration points into
    // Tween even when the property belongs to TweenScale. c.*m then reaches the inherited field.
    return [m](C& c, std::string_view t) { return ParseValue(t, c.*m); };
}

// Goes through setEnabled rather than a field. Every block in RegisterComponents adds this
// property, directly or through WidgetProps, TweenProps or barProps; a new type must do the same
// to accept "enabled".
template <typename C>
ComponentTypeBuilder<C>& Enabled(ComponentTypeBuilder<C>& b) {
    return b.Prop("enabled", With<C, bool>([](std::string_view t, bool& v) { return ParseValue(t, v); },
                                           [](C& c, bool v) { c.setEnabled(v); }));
}

// ParseValue serves many types, so its bare name can't be passed to With, which has to deduce one
// callable type. Each of these wrappers fixes the output type.
bool Num(std::string_view t, int& v) { return ParseValue(t, v); }
bool Flt(std::string_view t, float& v) { return ParseValue(t, v); }
bool Bool(std::string_view t, bool& v) { return ParseValue(t, v); }
bool Col(std::string_view t, Color& v) { return ParseValue(t, v); }
bool Vec2(std::string_view t, Vector2& v) { return ParseValue(t, v); }
bool Vec4(std::string_view t, Vector4& v) { return ParseValue(t, v); }
// Accepts everything: the text is taken as it stands, without trimming, and empty text is a valid
// value.
bool Str(std::string_view t, std::string& v) {
    v.assign(t);
    return true;
}

// A template because the builder is typed by the concrete component. Widget, Label, Sprite and
// TextureWidget call it first and then add what is their own.
template <typename C>
void WidgetProps(ComponentTypeBuilder<C>& b) {
    Enabled(b);
    b.Prop("width", With<C, int>(Num, [](C& c, int v) { c.setWidth(v); }))
        .Prop("height", With<C, int>(Num, [](C& c, int v) { c.setHeight(v); }))
        .Prop("size", With<C, Vector2>(Vec2, [](C& c, Vector2 v) {
                  // The pair is parsed as floats and each part is converted to int. Both
                  // dimensions arrive in one call, where "width" and "height" set one each.
                  c.SetDimensions(SatCast<int>(v.x), SatCast<int>(v.y));
              }))
        .Prop("depth", With<C, int>(Num, [](C& c, int v) { c.setDepth(v); }))
        .Prop("pivot", With<C, Pivot>(ParsePivot, [](C& c, Pivot v) { c.setPivot(v); }))
        .Prop("color", With<C, Color>(Col, [](C& c, Color v) { c.setColor(v); }))
        .Prop("alpha", With<C, float>(Flt, [](C& c, float v) { c.setAlpha(v); }));
}

// The timing fields are declared in Tween, so they need Field. The end values "from" and "to" are
// left to the blocks of the concrete tweens.
template <typename C>
void TweenProps(ComponentTypeBuilder<C>& b) {
    Enabled(b);
    b.Prop("duration", Field<C>(&Tween::duration))
        .Prop("delay", Field<C>(&Tween::delay))
        .Prop("ignoreTimeScale", Field<C>(&Tween::ignoreTimeScale))
        .Prop("tweenGroup", Field<C>(&Tween::tweenGroup))
        .Prop("style", With<C, TweenStyle>(ParseTweenStyle, [](C& c, TweenStyle v) { c.style = v; }))
        .Prop("method", With<C, TweenMethod>(ParseTweenMethod, [](C& c, TweenMethod v) { c.method = v; }))
        .Prop("curve", [](C& c, std::string_view t) { return ParseCurve(t, c.curve); });
}

}  // namespace

// The braces limit each builder b to the block of its type, so the name can be reused and the
// chains stay apart.
void RegisterComponents() {
    {
        auto b = ComponentRegistry::Add<Camera>();
        Enabled(b);
        // Bound by member pointer, so no setter of Camera takes part.
        b.Prop("orthographic", &Camera::orthographic)
            .Prop("orthographicSize", &Camera::orthographicSize)
            .Prop("fieldOfView", &Camera::fieldOfView)
            .Prop("nearClipPlane", &Camera::nearClipPlane)
            .Prop("farClipPlane", &Camera::farClipPlane)
            .Prop("depth", &Camera::depth)
            .Prop("cullingMask", &Camera::cullingMask)
            .Prop("rect", &Camera::rect)
            .Prop("backgroundColor", &Camera::backgroundColor);
    }
    {
        auto b = ComponentRegistry::Add<UICamera>();
        Enabled(b);
        b.Prop("eventReceiverMask", &UICamera::eventReceiverMask)
            .Prop("dragThreshold", &UICamera::dragThreshold)
            .Prop("doubleClickTime", &UICamera::doubleClickTime)
            .Prop("pixelPerfect", &UICamera::pixelPerfect)
            .Prop("useMouse", &UICamera::useMouse)
            .Prop("useTouch", &UICamera::useTouch)
            .Prop("useKeyboard", &UICamera::useKeyboard);
    }
    // The collider type is set up by a function of its own; calling it here keeps
    // RegisterComponents the one entry point.
    RegisterBoxColliderType();
    {
        auto b = ComponentRegistry::Add<Widget>();
        WidgetProps(b);
    }
    {
        auto b = ComponentRegistry::Add<Label>();
        WidgetProps(b);
        // With hands the lambda its own copy of the string, which is why moving from it is fine.
        b.Prop("text", With<Label, std::string>(Str, [](Label& c, std::string v) { c.setText(std::move(v)); }))
            .Prop("fontSize", With<Label, int>(Num, [](Label& c, int v) { c.setFontSize(v); }))
            .Prop("overflow", With<Label, Overflow>(ParseOverflow, [](Label& c, Overflow v) { c.setOverflowMethod(v); }))
            .Prop("maxLines", With<Label, int>(Num, [](Label& c, int v) { c.setMaxLineCount(v); }))
            .Prop("multiLine", With<Label, bool>(Bool, [](Label& c, bool v) { c.setMultiLine(v); }))
            .Prop("spacingX", With<Label, float>(Flt, [](Label& c, float v) { c.setSpacingX(v); }))
            .Prop("spacingY", With<Label, float>(Flt, [](Label& c, float v) { c.setSpacingY(v); }))
            .Prop("supportEncoding", With<Label, bool>(Bool, [](Label& c, bool v) { c.setSupportEncoding(v); }))
            .Prop("alignment", With<Label, TextAlignment>(ParseAlignment, [](Label& c, TextAlignment v) { c.setAlignment(v); }))
            .Prop("effect", With<Label, Effect>(ParseEffect, [](Label& c, Effect v) { c.setEffectStyle(v); }))
            .Prop("effectColor", With<Label, Color>(Col, [](Label& c, Color v) { c.setEffectColor(v); }))
            .Prop("effectDistance", With<Label, Vector2>(Vec2, [](Label& c, Vector2 v) { c.setEffectDistance(v); }));
    }
    {
        auto b = ComponentRegistry::Add<Sprite>();
        WidgetProps(b);
        // Atlas and sprite names pass through Str, which accepts any text, so a misspelt name is
        // not rejected at the parsing step.
        b.Prop("atlas", With<Sprite, std::string>(Str, [](Sprite& c, std::string v) { c.setAtlas(std::move(v)); }))
            .Prop("spriteName", With<Sprite, std::string>(Str, [](Sprite& c, std::string v) { c.setSpriteName(std::move(v)); }))
            .Prop("spriteType", With<Sprite, SpriteType>(ParseSpriteType, [](Sprite& c, SpriteType v) { c.setType(v); }))
            .Prop("fillDirection", With<Sprite, FillDirection>(ParseFillDirection, [](Sprite& c, FillDirection v) { c.setFillDirection(v); }))
            .Prop("fillAmount", With<Sprite, float>(Flt, [](Sprite& c, float v) { c.setFillAmount(v); }))
            .Prop("invert", With<Sprite, bool>(Bool, [](Sprite& c, bool v) { c.setInvert(v); }));
    }
    {
        auto b = ComponentRegistry::Add<TextureWidget>();
        WidgetProps(b);
        b.Prop("texture", With<TextureWidget, std::string>(Str, [](TextureWidget& c, std::string v) { c.setTextureName(std::move(v)); }))
            .Prop("uvRect", [](TextureWidget& c, std::string_view t) {
                Rect r;
                // The same contract as With, written out: a failed parse returns before the widget
                // is touched.
                if (!ParseValue(t, r)) return false;
                c.setUvRect(r);
                return true;
            });
    }
    {
        auto b = ComponentRegistry::Add<Panel>();
        Enabled(b);
        // Base region and offset are separate settings. ScrollView::MoveRelative later changes
        // only the offset, so the region given by the layout stays as the base.
        b.Prop("depth", With<Panel, int>(Num, [](Panel& c, int v) { c.setDepth(v); }))
            .Prop("alpha", With<Panel, float>(Flt, [](Panel& c, float v) { c.setAlpha(v); }))
            .Prop("clipping", With<Panel, Clipping>(ParseClipping, [](Panel& c, Clipping v) { c.setClipping(v); }))
            .Prop("clipRegion", With<Panel, Vector4>(Vec4, [](Panel& c, Vector4 v) { c.setBaseClipRegion(v); }))
            .Prop("clipOffset", With<Panel, Vector2>(Vec2, [](Panel& c, Vector2 v) { c.setClipOffset(v); }))
            .Prop("clipSoftness", With<Panel, Vector2>(Vec2, [](Panel& c, Vector2 v) { c.setClipSoftness(v); }));
    }
    {
        auto b = ComponentRegistry::Add<Button>();
        Enabled(b);
        // "isEnabled" is distinct from "enabled": the first calls the button's setIsEnabled, the
        // second switches the component through setEnabled. The target refers to another object
        // and therefore goes through RefProp.
        b.Prop("tweenTarget", RefProp(&Button::tweenTarget))
            .Prop("hover", &Button::hover)
            .Prop("pressed", &Button::pressed)
            .Prop("disabledColor", &Button::disabledColor)
            .Prop("defaultColor", With<Button, Color>(Col, [](Button& c, Color v) { c.setDefaultColor(v); }))
            .Prop("normalSprite", &Button::normalSprite)
            .Prop("hoverSprite", &Button::hoverSprite)
            .Prop("pressedSprite", &Button::pressedSprite)
            .Prop("disabledSprite", &Button::disabledSprite)
            .Prop("isEnabled", With<Button, bool>(Bool, [](Button& c, bool v) { c.setIsEnabled(v); }));
    }
    {
        auto b = ComponentRegistry::Add<Toggle>();
        Enabled(b);
        // "value" and "startsActive" are two names for one setting: both call setStartsActive, so
        // a layout gives the starting state.
        b.Prop("group", &Toggle::group)
            .Prop("optionCanBeNone", &Toggle::optionCanBeNone)
            .Prop("activeSprite", RefProp(&Toggle::activeSprite))
            .Prop("value", With<Toggle, bool>(Bool, [](Toggle& c, bool v) { c.setStartsActive(v); }))
            .Prop("startsActive", With<Toggle, bool>(Bool, [](Toggle& c, bool v) { c.setStartsActive(v); }));
    }
    {
        auto b = ComponentRegistry::Add<InputField>();
        Enabled(b);
        // inputType and validation are plain fields, yet they use With because their text needs a
        // dedicated parser.
        b.Prop("label", RefProp(&InputField::label))
            .Prop("characterLimit", &InputField::characterLimit)
            .Prop("inputType", With<InputField, InputType>(ParseInputType, [](InputField& c, InputType v) { c.inputType = v; }))
            .Prop("validation", With<InputField, Validation>(ParseValidation, [](InputField& c, Validation v) { c.validation = v; }))
            .Prop("value", With<InputField, std::string>(Str, [](InputField& c, std::string v) { c.setValue(std::move(v)); }))
            .Prop("defaultText", With<InputField, std::string>(Str, [](InputField& c, std::string v) { c.setDefaultText(std::move(v)); }));
    }
    {
        auto b = ComponentRegistry::Add<Grid>();
        Enabled(b);
        b.Prop("arrangement", With<Grid, Arrangement>(ParseArrangement, [](Grid& c, Arrangement v) { c.arrangement = v; }))
            .Prop("cellWidth", &Grid::cellWidth)
            .Prop("cellHeight", &Grid::cellHeight)
            .Prop("maxPerLine", &Grid::maxPerLine)
            .Prop("sorting", With<Grid, Sorting>(ParseSorting, [](Grid& c, Sorting v) { c.sorting = v; }))
            .Prop("sorted", With<Grid, bool>(Bool, [](Grid& c, bool v) { c.setSorted(v); }))
            .Prop("pivot", With<Grid, Pivot>(ParsePivot, [](Grid& c, Pivot v) { c.pivot = v; }))
            .Prop("hideInactive", &Grid::hideInactive);
    }
    {
        auto b = ComponentRegistry::Add<Table>();
        Enabled(b);
        b.Prop("columns", &Table::columns)
            .Prop("padding", &Table::padding)
            .Prop("direction", [](Table& c, std::string_view t) {
                // Case and surrounding spaces are ignored, so " Up " and "1" both give Up. Other
                // text returns false and leaves the direction unchanged.
                std::string s = text::ToLowerAscii(text::Trim(t));
                if (s == "down" || s == "0") c.direction = TableDirection::Down;
                else if (s == "up" || s == "1") c.direction = TableDirection::Up;
                else return false;
                return true;
            })
            .Prop("sorting", With<Table, Sorting>(ParseSorting, [](Table& c, Sorting v) { c.sorting = v; }))
            .Prop("hideInactive", &Table::hideInactive);
    }
    {
        auto b = ComponentRegistry::Add<ScrollView>();
        Enabled(b);
        // Only settings are exposed here. currentMomentum and the two scroll bar references are
        // not among these properties and are set from code.
        b.Prop("movement", With<ScrollView, Movement>(ParseMovement, [](ScrollView& c, Movement v) { c.movement = v; }))
            .Prop("dragEffect", With<ScrollView, DragEffect>(ParseDragEffect, [](ScrollView& c, DragEffect v) { c.dragEffect = v; }))
            .Prop("restrictWithinPanel", &ScrollView::restrictWithinPanel)
            .Prop("disableDragIfFits", &ScrollView::disableDragIfFits)
            .Prop("momentumAmount", &ScrollView::momentumAmount)
            .Prop("relativePositionOnReset", &ScrollView::relativePositionOnReset);
    }
    {
        auto b = ComponentRegistry::Add<DragScrollView>();
        Enabled(b);
        // May be left out: DragScrollView::target then searches the object's parents for a scroll
        // view.
        b.Prop("scrollView", RefProp(&DragScrollView::scrollView));
    }
    {
        auto b = ComponentRegistry::Add<SpringPanel>();
        Enabled(b);
        // Update reads the target as a local position. A later SpringPanel::Begin on the same
        // object overwrites both values.
        b.Prop("target", &SpringPanel::target).Prop("strength", &SpringPanel::strength);
    }
    {
        auto b = ComponentRegistry::Add<PopupList>();
        Enabled(b);
        // "value" uses setValue, in contrast to the bars below, which are set without notifying.
        // itemData is not among these properties.
        b.Prop("items", &PopupList::items)
            .Prop("textLabel", RefProp(&PopupList::textLabel))
            .Prop("fontSize", &PopupList::fontSize)
            .Prop("value", With<PopupList, std::string>(Str, [](PopupList& c, std::string v) { c.setValue(std::move(v)); }));
    }
    // Shared by ProgressBar and Slider. The second argument only carries the component type: tag
    // is a typed null pointer from which C is derived, and it is never dereferenced.
    auto barProps = [](auto& b, auto* tag) {
        using C = std::remove_pointer_t<decltype(tag)>;
        Enabled(b);
        // For Slider these members are inherited, hence Field for numberOfSteps. fillDirection is
        // only stored here; the sprite takes it over at the next Apply, such as the one in Start.
        // SetValueQuietly keeps the loading of a layout from firing onChange.
        b.Prop("foreground", RefProp(&C::foreground))
            .Prop("thumb", RefProp(&C::thumb))
            .Prop("fillDirection", With<C, BarDirection>(ParseBarDirection, [](C& c, BarDirection v) { c.fillDirection = v; }))
            .Prop("numberOfSteps", Field<C>(&ProgressBar::numberOfSteps))
            .Prop("value", With<C, float>(Flt, [](C& c, float v) { c.SetValueQuietly(v); }));
    };
    {
        auto b = ComponentRegistry::Add<ProgressBar>();
        barProps(b, static_cast<ProgressBar*>(nullptr));
    }
    {
        auto b = ComponentRegistry::Add<Slider>();
        barProps(b, static_cast<Slider*>(nullptr));
    }
    {
        auto b = ComponentRegistry::Add<EventListener>();
        Enabled(b);
    }
    {
        auto b = ComponentRegistry::Add<TweenPosition>();
        TweenProps(b);
        // worldSpace exists for this tween alone; the tweens below add just their two end values
        // to the shared set.
        b.Prop("from", &TweenPosition::from).Prop("to", &TweenPosition::to).Prop("worldSpace", &TweenPosition::worldSpace);
    }
    {
        auto b = ComponentRegistry::Add<TweenScale>();
        TweenProps(b);
        b.Prop("from", &TweenScale::from).Prop("to", &TweenScale::to);
    }
    {
        auto b = ComponentRegistry::Add<TweenRotation>();
        TweenProps(b);
        b.Prop("from", &TweenRotation::from).Prop("to", &TweenRotation::to);
    }
    {
        auto b = ComponentRegistry::Add<TweenColor>();
        TweenProps(b);
        b.Prop("from", &TweenColor::from).Prop("to", &TweenColor::to);
    }
    {
        auto b = ComponentRegistry::Add<TweenAlpha>();
        TweenProps(b);
        b.Prop("from", &TweenAlpha::from).Prop("to", &TweenAlpha::to);
    }
}

}  // namespace engine::ui
