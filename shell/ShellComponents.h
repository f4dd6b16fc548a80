#pragma once
namespace Vantrel::View {
// Registers the login and lobby shell's layout scripts with the layout loader: the loading
// screen, the opening movie, the server list, the tips frame, the registration panel and the
// lobby's chat and personal panels.
void RegisterLobbyShellComponents();
}  // namespace Vantrel::View
