#pragma once
// The bag list the three rune windows share: one item per owned rune (layout
// "Guis/Lobby/RuneItem", named by its rune id, with icon, count and effect text) in a grid,
// and a drop-down of rune levels that filters it. What count an item shows is the
// window's business (the combine window leaves out the copies in its work slots).
#include <cstdint>
#include <functional>
#include <string>

#include "core/Dictionary.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

// One bag item a rune window lists.
struct nowAllRuneGOCache {
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::ui::Label> count;  // the item's count, rewritten by every notice of the rune
    int level = 0;
    std::uint32_t id = 0;
};

// The content of one work slot of the combine and refresh windows.
struct SlotInfo {
    engine::Ref<engine::GameObject> runeInfo;  // the list item that filled the slot
    engine::Ref<engine::ui::Sprite> sprite;    // the slot's icon
    std::uint32_t runeID = 0;                  // in the refresh window's card slot: the card's item id
};

class RuneBagList {
public:
    static constexpr int kLevels = 7;  // filter entries 0 (every level) to 6

    struct Texts {
        const char* all;    // the filter's label for every level
        const char* grade;  // followed by the level
    };

    // Finds the list and filter widgets under `root` ("Package", "Package/Grid",
    // "RuneSelect/..."), names each level entry by its level and hooks it. `shownCount`
    // gives the count an item of a rune shows, `onItem` runs on a click of an item.
    void Bind(engine::GameObject* root, Texts texts, std::function<int(std::uint32_t id)> shownCount,
              std::function<void(engine::GameObject* item)> onItem);
    // Forgets the widgets and the items (their layout is gone).
    void Release();

    // Every bag entry with a count that the table knows gets an item, whatever the filter.
    void ListBag();
    // The rune's item shows the count; a rune not listed gets a new item. False when the
    // rune table has no row for it (no item).
    bool LoadOneRune(std::uint32_t id, int count);
    // The rune's item leaves the list (destroyed at once); nothing happens when not listed.
    void RemoveItem(std::uint32_t id);
    bool Listed(std::uint32_t id) const { return nowAllRuneGO.ContainsKey(id); }
    engine::GameObject* Item(std::uint32_t id) const;
    // The filter shows runes of this level.
    bool Shows(int level) const { return m_CurLevel == 0 || level == m_CurLevel; }
    bool ShowsRune(std::uint32_t id) const;
    // The grid places its items now and the list returns to its start.
    void Relayout();

    // A click on a level entry: the filter and the items follow it; the drop-down closes.
    void ChooseLevel(int level);
    // The drop-down button: opens the level list when closed, closes it when open.
    void TogglePopup();

    int m_CurLevel = 0;
    Dictionary<std::uint32_t, nowAllRuneGOCache> nowAllRuneGO;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::ui::ScrollView> mScroll;
    engine::Ref<engine::GameObject> mPopupListBtn, m_PopList_Label, m_RuneLevelGo;

private:
    Texts texts_{"All", "Grade"};
    std::function<int(std::uint32_t)> shownCount_;
    std::function<void(engine::GameObject*)> onItem_;
};

// The level of a rune from the rune table, 0 when it has no row.
int RuneLevel(std::uint32_t id);

}  // namespace Vantrel::View
