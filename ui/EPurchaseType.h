#pragma once
// The kinds of goods the purchase-success popup shows, one panel each.

namespace Vantrel::View {

enum class EPurchaseType { EPT_Hero = 0, EPT_Rune = 1, EPT_Card = 2, EPT_Scroll = 3, EPT_TrialCard = 4, EPT_Gold = 5, EPT_Crystal = 6 };

}  // namespace Vantrel::View
