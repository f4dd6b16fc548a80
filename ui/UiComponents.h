#pragma once
namespace Vantrel::View {
// Registers the window framework's scene components with the layout loader.
void RegisterUiComponents();
}  // namespace Vantrel::View
