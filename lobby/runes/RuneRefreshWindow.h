#pragma once
// Refreshing a rune trades it for another that the server picks. The player puts one rune
// of the bag into the rune slot and, if wished, a refresh card into the card slot: with a
// card the request goes out at once and the card pays; without one the refresh costs gold
// by the rune's level, after a confirmation. The server's bag notice brings the new rune: a
// short effect, then the purchase success popup shows it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "lobby/runes/RuneBagList.h"
#include "ui/BaseWindow.h"

class OtherItemConfigInfo;

namespace Vantrel::View {

class RuneRefreshWindow : public BaseWindow {
public:
    struct RefreshCardInfo {
        engine::Ref<engine::GameObject> go;
        const OtherItemConfigInfo* cfg = nullptr;
    };
    static constexpr int RuneWashCfgBegin = 130005;
    static constexpr int RuneWashCfgEnd = 130010;
    static constexpr float kEffectSeconds = 0.8f;
    static constexpr const char* effectName = "FirstEffect";

    RuneRefreshWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override;
    void Update(float deltaTime) override;

    void OnHomePageExit() { ParentClose(); }
    void OnRuneItemClick(engine::GameObject* item);
    void OnCardItemClick(engine::GameObject* item);
    void OnCardSlotClick();
    void OnRuneSlotClick();
    void OnRefresh(int ie, bool pressed);
    // The answer of the gold refresh's confirmation.
    void windowsCallBack(bool confirmed);
    void OnBagUpdate(std::uint32_t runeid, int num, std::int64_t gottime);
    void OnCardUpdate(std::uint32_t itemId, int num, std::int64_t expiry);
    // Gold a refresh without a card costs for a rune of the level.
    static int GetGoldConsume(int level);

    std::array<engine::Ref<engine::ui::Sprite>, 2> m_Slot_SpriteArray;
    std::optional<SlotInfo> m_RuneSlotInfo;
    std::optional<SlotInfo> m_RefreshCardSlotInfo;
    Dictionary<std::uint32_t, RefreshCardInfo> refreshCardListID2GoDict;
    RuneBagList mBag;
    float m_SuccessTime = -1;
    std::uint32_t m_NewID = 0;

    static constexpr unsigned kResultPart = 1;
    static constexpr unsigned kCardsPart = 2;

private:
    void Redraw(unsigned parts) override;
    // The rune slot empties and, for a rune gained, the refresh effect starts.
    void ShowResult(std::uint32_t runeid, int num);
    std::pair<std::uint32_t, int> mBagNotice{0, 0};
    int ShownCount(std::uint32_t runeid) const;
    int CardCount(std::uint32_t itemId) const;
    bool LoadOneCard(std::uint32_t itemId, int count);
    void RemoveCard(std::uint32_t itemId);
    void RelayoutCards();
    // One copy of the rune or card leaves its list (the list item goes with the last one).
    void TakeRune(std::uint32_t runeid);
    void TakeCard(std::uint32_t itemId);
    // The card in the card slot goes back to the card list.
    void ClearFreshSlot();
    void SendRefresh(std::uint32_t cardId);
    engine::Ref<engine::GameObject> m_WashBtn, m_BackGroundGO, m_EffectGO;
    engine::Ref<engine::ui::Grid> m_RefreshGrid;
    engine::Ref<engine::ui::ScrollView> m_RefreshScroll;
    // A refresh was sent and the server has not answered: a second one would spend another
    // card or more gold on the same rune.
    bool refreshAsked_ = false;
};

}  // namespace Vantrel::View
