#pragma once
namespace Vantrel {
// Registers the tutorial's scene components with the layout loader.
void RegisterTutorialComponents();
}  // namespace Vantrel
