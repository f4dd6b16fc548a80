#pragma once
// What the connection message box shows, sent with eGameEvent_ShowMessage.
namespace Vantrel::View {

enum class EMessageType : int {
    EMT_None = -1,
    EMT_Reconnect = 0,
    EMT_ReEnter = 1,
    EMT_Disconnect = 2,
    EMT_KickOut = 3,
    EMT_BuyGoodsSuccess = 4,
    EMT_PlaseWaitForGameFuture = 5,
    EMT_SureToWash = 6,
};

}  // namespace Vantrel::View
