#pragma once

namespace Vantrel {

// Binds the protocol controller's handlers into the table of received messages, one per row
// of the list. Called once, with the game's wiring; until then every received message the
// client handles is dropped with a line naming it.
void BindReceivedHandlers();

}  // namespace Vantrel
