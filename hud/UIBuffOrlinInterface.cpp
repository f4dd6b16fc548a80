/*
 * Fills a fixed row of buff slots from the buff registry and keeps their timer covers moving.
 * Awake collects the widgets of each slot once, and the other methods work on that list. A rebuild
 * empties the row, hands out slots in registry order and ends with a cover update. A slot whose
 * buff is null counts as empty, and the cover update skips it.
 */
#include "hud/UIBuffOrlinInterface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ConfigReader.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"

namespace {
void Show(const engine::Ref<engine::ui::Sprite>& s, bool on) {
    if (s && s->gameObject()->activeSelf() != on) s->gameObject()->SetActive(on);
}
}  // namespace

void UIBuffOrlinInterface::Awake() {
    Instance = this;
    reported_ = "none";
    buffUIItemList.clear();
    // Slot names count from 1, so list index 0 is "Buff1". A slot missing from the layout still
    // gets an item, with null sprites, which keeps index and name in step.
    for (int i = 1; i <= kSlots; ++i) {
        const std::string slot = "Buff" + std::to_string(i);
        engine::Transform* root = transform()->Find(slot);
        BuffUIItem item;
        auto sprite = [&](const char* child) -> engine::ui::Sprite* {
            engine::Transform* t = root ? root->Find(child) : nullptr;
            return t ? t->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr;
        };
        item.spriteIcon = sprite("Background");
        item.effect = sprite("Sprite");
        item.spriteFrame = sprite("Frame");
        buffUIItemList.push_back(std::move(item));
    }
    RefreshUIItem();
    RefreshUIDisAble();
}

void UIBuffOrlinInterface::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIBuffOrlinInterface::RefreshUIDisAble() {
    for (BuffUIItem& item : buffUIItemList) {
        item.buff.reset();
        Show(item.spriteIcon, false);
        Show(item.spriteFrame, false);
        Show(item.effect, false);
    }
}

void UIBuffOrlinInterface::RefreshUIItem() {
    RefreshUIDisAble();
    std::size_t slot = 0;
    std::string shown;
    for (auto [id, buff] : Vantrel::Skill::BuffManager::Instance().buffDict) {
        if (slot >= buffUIItemList.size()) break;
        // A buff the table does not know has no icon to show: the row leaves it out.
        if (!buff || !ConfigReader::GetBuffInfo(buff->buffTypeID)) continue;
        // The slot is taken only after the checks above, so a skipped buff leaves no gap: if the
        // second of three is unknown, the third lands at index 1.
        BuffUIItem& item = buffUIItemList[slot++];
        item.buff = buff;
        const std::string icon = buff->getSpriteName();
        if (item.spriteIcon) item.spriteIcon->setSpriteName(icon);
        Show(item.spriteIcon, true);
        Show(item.effect, true);
        Show(item.spriteFrame, true);
        if (Vantrel::Hud::Reporting()) {
            if (!shown.empty()) shown += ", ";
            // Rounded to tenths, with negative time shown as 0: 3.26 becomes 32.6, then 33, then
            // 3.3.
            shown += (icon.empty() ? std::string("?") : icon) + " " +
                     Vantrel::Hud::ShortDecimal(std::round(std::max(0.0f, buff->buffTime) * 10) / 10) + " s";
        }
    }
    UpdateUIItem();
    if (shown.empty()) shown = "none";
    if (Vantrel::Hud::Reporting() && shown != reported_) {
        reported_ = shown;
        Vantrel::Hud::Report("buffs", shown);
    }
}

void UIBuffOrlinInterface::UpdateUIItem() {
    for (BuffUIItem& item : buffUIItemList) {
        if (!item.buff || !item.effect) continue;
        const float total = item.buff->getTotalTime();
        // With a total of 10 and 4 left the cover is 0.6 full; a total of zero or less gives a
        // full cover instead of a division by zero.
        const float passed = total > 0 ? (total - item.buff->buffTime) / total : 1;
        item.effect->setFillAmount(std::isfinite(passed) ? passed : 1);
    }
}
