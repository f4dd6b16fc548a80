#pragma once
namespace Vantrel::View {
class WindowManager;
// Fills the window manager with the client's windows, in the order of the window table.
void CreateWindows(WindowManager& manager);
}  // namespace Vantrel::View
