#pragma once
// Registers every component of the UI toolkit (and the camera) in the component registry,
// with the properties layout files may set. Call once at start-up; calling again is harmless.
//
// Names: "Camera", "UICamera", "BoxCollider", "Widget", "Label", "Sprite", "TextureWidget",
// "Panel", "Button", "Toggle", "InputField", "Grid", "Table", "ScrollView", "DragScrollView", "SpringPanel",
// "PopupList", "ProgressBar", "Slider", "EventListener", "TweenPosition", "TweenScale",
// "TweenRotation", "TweenColor", "TweenAlpha". Every one also takes "enabled".
// A sprite's kind is "spriteType" ("type" names the component in a layout).
// References to other objects of the layout are relative paths (see ChildRef.h).
namespace engine::ui {

void RegisterComponents();

}  // namespace engine::ui
