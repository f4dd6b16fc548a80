#pragma once
// Three runes of one level combine into a new one: the player moves them from the bag list
// into three work slots, the window shows the gold cost, and the combine button sends the
// three rune ids. The server's bag notice of a rune not in the work slots is the result: a
// short animation ends with the new rune in the result slot and the purchase success popup.
#include <array>
#include <cstdint>
#include <string>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "lobby/runes/RuneBagList.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class RuneCombineWindow : public BaseWindow {
public:
    enum class RuneComposeState { stepNone = 0, step0 = 1, step1 = 2, step2 = 3, step3 = 4 };
    static constexpr int kWorkSlots = 3;
    static constexpr int kResultSlot = 3;
    static constexpr std::array<float, 4> ComposeStateWaitTime{0, 0.5f, 1, 1};
    // Gold shown for a combine, by rune level.
    static constexpr std::array<int, 6> CombineCost{0, 10, 20, 100, 300, 1200};
    static constexpr int kHighestCombinable = 5;
    static constexpr const char* effectName1 = "effectName1";
    static constexpr const char* effectName2 = "effectName2";

    RuneCombineWindow();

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
    void OnSlotClick(engine::GameObject* slot);
    void OnCombine(int ie, bool pressed);
    // A bag change while the window is open: the combine's result unless it is one of the
    // runes in the work slots.
    void OnBagUpdate(std::uint32_t runeid, int num, std::int64_t gottime);
    void IsCanCombine(bool flag);
    // Adds `delta` to the rune's copies in the work slots; gives the new number.
    int updateRuneOnTempSlotDic(std::uint32_t runeid, int delta);
    // The count a rune's bag item shows: the bag's count less the copies in the work slots.
    int ShownCount(std::uint32_t runeid) const;

    std::array<engine::Ref<engine::ui::Sprite>, 4> m_Slot_SpriteArray;
    Dictionary<std::string, SlotInfo> slot2RuneGoDict;
    Dictionary<std::uint32_t, int> runeOnTempSlotDic;
    RuneBagList mBag;
    int m_tryToCombineRuneLevel = 0;
    std::uint32_t m_CombinedID = 0;
    RuneComposeState m_RuneComposeState = RuneComposeState::stepNone;
    float m_ComposeTime = 0;

    static constexpr unsigned kResultPart = 1;

private:
    void Redraw(unsigned parts) override;
    // The combine animation of m_CombinedID, from its first step.
    void StartResult();
    void AddEffect(const char* path, const char* name);
    void RemoveEffect(const char* name);
    void ShowSlot(int index, bool on);
    engine::Ref<engine::GameObject> m_CombineBtn, m_EffectParent, m_CostGO, m_CostLabel;
    // The three runes were sent and the server has not answered: a second press would
    // combine (and pay for) another three.
    bool combineAsked_ = false;
};

}  // namespace Vantrel::View
