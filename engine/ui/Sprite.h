#pragma once
// Image widgets. Nothing is drawn headless; what they show is the image's name, how much
// of it is filled and in which direction.
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
bool ParseSpriteType(std::string_view text, SpriteType& out);
bool ParseFillDirection(std::string_view text, FillDirection& out);

// A picture from an atlas, by sprite name.
class Sprite : public Widget {
    ENGINE_COMPONENT(Sprite)
public:
    Sprite() = default;
    Sprite(const Sprite&) = default;

    const std::string& atlas() const { return atlas_; }
    void setAtlas(std::string a) { atlas_ = std::move(a); }
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string n) { spriteName_ = std::move(n); }

    SpriteType type() const { return type_; }
    void setType(SpriteType t) { type_ = t; }
    FillDirection fillDirection() const { return fillDirection_; }
    void setFillDirection(FillDirection d) { fillDirection_ = d; }
    // 0..1: how much of a filled sprite shows (clamped).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = mathf::Clamp01(f); }
    bool invert() const { return invert_; }
    void setInvert(bool on) { invert_ = on; }

    std::string Describe() const override;

private:
    std::string atlas_;
    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
};

// A whole texture, by texture name.
class TextureWidget : public Widget {
    ENGINE_COMPONENT(TextureWidget)
public:
    TextureWidget() = default;
    TextureWidget(const TextureWidget&) = default;

    const std::string& textureName() const { return texture_; }
    void setTextureName(std::string n) { texture_ = std::move(n); }
    Rect uvRect() const { return uv_; }
    void setUvRect(Rect r) { uv_ = r; }

    std::string Describe() const override { return "texture " + texture_; }

private:
    std::string texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace engine::ui
