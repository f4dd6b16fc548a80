#pragma once
namespace Vantrel::View {
// Registers the window framework's scene components with the layout loader: the buttons,
// drag and paging, the screen stretch, the small timed scripts and the map markers.
void RegisterUiComponents();
}  // namespace Vantrel::View
