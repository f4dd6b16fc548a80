#pragma once
namespace Vantrel::View {
// Registers the lobby features' layout scripts with the layout loader.
void RegisterLobbyComponents();
}  // namespace Vantrel::View
