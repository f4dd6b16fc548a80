#pragma once
namespace Vantrel {
// Registers the battle HUD's scene components with the layout loader.
void RegisterHudComponents();
}  // namespace Vantrel
