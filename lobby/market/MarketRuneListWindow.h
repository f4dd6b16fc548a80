#pragma once
// The market's rune page: one card per rune offer (icon, name, one price), filtered by rune
// level through a drop-down. A tap on a card opens the rune purchase dialog. Its cards are
// made when the page is first shown after the market opened and kept while another market
// tab is on; closing the market destroys them.
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

class RuneConfigInfo;

namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Vantrel::View {

class MarketRuneListWindow : public BaseWindow {
public:
    MarketRuneListWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}

    // Cards for every offer whose rune the table knows, of the level (0: every level).
    void LoadRunes(int level);
    void LoadOneRune(int goodsId, const RuneConfigInfo& cfg);
    void OnLevelChoice(engine::GameObject* entry);
    void OnPopupList(int ie, bool pressed);
    // The market closes: the page and its cards go, shown or not.
    void OnMarketExit();

    const std::vector<engine::Ref<engine::GameObject>>& Cards() const { return mCards; }

private:
    std::vector<engine::Ref<engine::GameObject>> mCards;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::ui::ScrollView> mScroll;
    engine::Ref<engine::GameObject> mPopupList, mPopupLabel, mRuneLevel;
};

}  // namespace Vantrel::View
