#pragma once
namespace Vantrel::View {
// Registers the window framework's scene components with the layout loader.
void RegisterUiComponents();
// The lobby shell's layout scripts (called by RegisterUiComponents).
void RegisterLobbyShellComponents();
}  // namespace Vantrel::View
