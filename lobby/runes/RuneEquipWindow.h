#pragma once
// The rune page window: the rune bag beside the ten slots of rune page 0, locked beyond what
// the account level unlocks (one slot per three levels), and the summed effects of the
// equipped runes. A bag item asks the server to equip that rune, a filled slot asks it to
// take the rune off; the slots change only when the server's notices arrive. It also opens
// the combine and refresh windows over itself.
#include <cstddef>
#include <cstdint>

#include "core/Dictionary.h"
#include "core/GameConstDefine.h"
#include "engine/Object.h"
#include "lobby/runes/RuneBagList.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class RuneEquipWindow : public BaseWindow {
public:
    static constexpr int kSlots = GameDefine::GameConstDefine::MaxRuneSlot;
    // Seconds the arrival effect of a rune plays before the slot's steady light.
    static constexpr float kFlashSeconds = 0.75f;
    static constexpr double SmallData = 1e-08;

    struct SlotInfo {
        bool ifCanEquip = false;
        engine::Ref<engine::ui::Sprite> sprite;
        std::uint32_t runeid = 0;
        engine::Ref<engine::GameObject> lockGO;
        engine::Ref<engine::GameObject> resGO1;  // the arrival effect while it plays
        engine::Ref<engine::GameObject> resGO2;  // the steady light of a filled slot
    };

    RuneEquipWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override { ReportRefusedNotices(); }
    void Update(float deltaTime) override;

    void OnHomePageExit() { ParentClose(); }
    // A click on a bag item: equip the rune into the first free unlocked slot (the server
    // picks the slot).
    void OnRuneItemClick(engine::GameObject* item);
    // A click on slot `index`.
    void OnSlotClick(int index);
    // Slot notices: the slot shows the last one on the next frame.
    void RefeshEquipRuneInfo(std::uint32_t runeid, int page, int pos);
    void UnloadRune(int page, int pos);
    void RefeshRuneBagInfo(std::uint32_t runeid, int num, std::int64_t gottime);
    // Adds (or takes off) the rune's effect to the sums.
    void UpdateStatus(std::uint32_t runeid, bool add);
    void ShowStatusText();
    static std::uint32_t GetEffectKey(std::uint32_t runeid) { return runeid % 100; }

    SlotInfo m_Slot_Sprite_Array[kSlots];
    int m_CurPageNum = 0;
    int mUserLevel = 0;
    RuneBagList mBag;
    Dictionary<int, float> addFlashMap;
    Dictionary<std::uint32_t, GameDefine::EffectInfo> effectDict;
    bool ifFirstLoad = true;

    // Parts the per-frame redraw makes good: the slots after their notices, the bag's layout.
    static constexpr unsigned kSlotsPart = 1;
    static constexpr unsigned kBagPart = 2;
    static constexpr unsigned kRefusedPart = 4;

private:
    // The last notice of one slot since the last frame: a rune to show, or 0 to empty it.
    struct SlotNotice {
        bool pending = false;
        std::uint32_t runeid = 0;
    };
    void Redraw(unsigned parts) override;
    // The line for the slot notices refused after the first since the last frame, if any.
    void ReportRefusedNotices();
    void ShowRuneInSlot(std::uint32_t runeid, int pos);
    void EmptySlot(int pos);
    void DrawEquippedRunes();
    void ClearSlotEffects(SlotInfo& slot);
    engine::Ref<engine::GameObject> m_StatusLabel;
    SlotNotice mSlotNotice[kSlots];
    std::size_t mRefusedNotices = 0;  // since the last frame
};

}  // namespace Vantrel::View
