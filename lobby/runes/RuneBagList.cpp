/*
 * Keeps a grid of rune items in step with the owned runes and a level filter. Bind hooks the
 * widgets and the window's two callbacks; ListBag and ChooseLevel then walk the owned runes and
 * let LoadOneRune create or update items. nowAllRuneGO records what is listed, with the level
 * cached per item, and the grid is placed anew once a batch of changes is done. LoadOneRune and
 * RemoveItem do not do that themselves, so a caller that uses them directly has to call Relayout.
 */
#include "lobby/runes/RuneBagList.h"

#include <vector>

#include "config/ConfigReader.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketRuneListModel.h"

namespace Vantrel::View {

namespace W = Widgets;

int RuneLevel(std::uint32_t id) {
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(id);
    return cfg ? cfg->level : 0;
}

void RuneBagList::Bind(engine::GameObject* root, Texts texts, std::function<int(std::uint32_t id)> shownCount,
                       std::function<void(engine::GameObject* item)> onItem) {
    // Texts holds bare pointers, so the strings must outlive the list; literals do.
    texts_ = texts;
    shownCount_ = std::move(shownCount);
    onItem_ = std::move(onItem);
    nowAllRuneGO.Clear();
    m_CurLevel = 0;
    mScroll = W::Find(root, "Package") ? W::Find(root, "Package")->GetComponent<engine::ui::ScrollView>() : nullptr;
    mGrid = W::Find(root, "Package/Grid") ? W::Find(root, "Package/Grid")->GetComponent<engine::ui::Grid>() : nullptr;
    mPopupListBtn = W::Find(root, "RuneSelect/PopupList");
    m_PopList_Label = W::Find(root, "RuneSelect/PopupList/Label");
    m_RuneLevelGo = W::Find(root, "RuneSelect/RuneLevel");
    W::OnClick(mPopupListBtn.get(), [this](engine::GameObject*) { TogglePopup(); });
    for (int i = 0; i < kLevels; ++i) {
        engine::GameObject* entry = W::Find(root, "RuneSelect/RuneLevel/Level" + std::to_string(i));
        if (!entry) continue;
        // After the rename "Level2" is called "2", so Bind expects a freshly loaded layout in
        // which the entries still have their first names.
        entry->setName(std::to_string(i));
        W::OnClick(entry, [this, i](engine::GameObject*) { ChooseLevel(i); });
    }
}

void RuneBagList::Release() {
    nowAllRuneGO.Clear();
    m_CurLevel = 0;
    mGrid.reset();
    mScroll.reset();
    mPopupListBtn.reset();
    m_PopList_Label.reset();
    m_RuneLevelGo.reset();
}

void RuneBagList::ListBag() {
    for (const auto& [id, info] : Model::MarketRuneListModel::Instance().GetBuyedRuneDict()) {
        const int shown = shownCount_ ? shownCount_(id) : info.num;
        if (shown > 0) LoadOneRune(id, shown);
    }
    Relayout();
}

engine::GameObject* RuneBagList::Item(std::uint32_t id) const {
    const nowAllRuneGOCache* c = nowAllRuneGO.Find(id);
    return c ? c->go.get() : nullptr;
}

// A rune without a table row has level 0 and so passes only the filter for every level.
bool RuneBagList::ShowsRune(std::uint32_t id) const {
    // A listed rune's level was taken from the table when its item was made.
    const nowAllRuneGOCache* c = nowAllRuneGO.Find(id);
    return Shows(c ? c->level : RuneLevel(id));
}

bool RuneBagList::LoadOneRune(std::uint32_t id, int count) {
    // A record whose object is gone does not count as listed here; a new item is made and its
    // record replaces the old one. The filter is not checked, which is left to the caller.
    if (const nowAllRuneGOCache* listed = nowAllRuneGO.Find(id); listed && listed->go) {
        W::SetText(listed->count.get(), std::to_string(count));
        return true;
    }
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(id);
    if (!cfg || !mGrid) return false;
    engine::GameObject* item =
        LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadGameMarketRuneItem);
    if (!item) return false;
    item->setName(std::to_string(id));
    W::SetSprite(W::Find(item, "Icon"), cfg->Icon);
    engine::ui::Label* countLabel = W::LabelOf(W::Find(item, "NumLabel"));
    W::SetText(countLabel, std::to_string(count));
    W::SetText(item, "StausLabel", cfg->Description);
    W::OnClick(item, [this](engine::GameObject* go) {
        if (onItem_) onItem_(go);
    });
    nowAllRuneGOCache c;
    c.go = item;
    c.count = countLabel;
    c.level = cfg->level;
    c.id = id;
    nowAllRuneGO.Set(id, c);
    return true;
}

void RuneBagList::RemoveItem(std::uint32_t id) {
    nowAllRuneGOCache* c = nowAllRuneGO.Find(id);
    if (!c) return;
    if (engine::GameObject* go = c->go.get()) {
        // Detached first, so the grid no longer has it as a child when Relayout runs.
        go->transform()->SetParent(nullptr, false);
        engine::DestroyImmediate(go);
    }
    nowAllRuneGO.Remove(id);
}

void RuneBagList::Relayout() { W::Relayout(mGrid.get(), mScroll.get()); }

// Works in two passes: items of other levels go, then owned runes that pass the filter and are not
// listed come in. Changing from 2 to 3 drops the level 2 items and adds those of level 3; level 0
// drops nothing and fills in what is absent.
void RuneBagList::ChooseLevel(int level) {
    m_CurLevel = level;
    W::SetText(m_PopList_Label.get(), level == 0 ? std::string(texts_.all) : texts_.grade + std::to_string(level));
    if (level != 0) {
        // The ids are collected first because RemoveItem takes entries out of the dictionary this
        // loop walks.
        std::vector<std::uint32_t> others;
        for (const auto& [id, c] : nowAllRuneGO)
            if (c.level != level) others.push_back(id);
        for (std::uint32_t id : others) RemoveItem(id);
    }
    for (const auto& [id, info] : Model::MarketRuneListModel::Instance().GetBuyedRuneDict()) {
        if (Listed(id) || !ShowsRune(id)) continue;
        const int shown = shownCount_ ? shownCount_(id) : info.num;
        // A rune whose copies are all left out by the window's count gets no item.
        if (shown > 0) LoadOneRune(id, shown);
    }
    Relayout();
    W::SetShown(m_RuneLevelGo.get(), false);
}

void RuneBagList::TogglePopup() {
    if (engine::GameObject* list = m_RuneLevelGo.get()) list->SetActive(!list->activeSelf());
}

}  // namespace Vantrel::View
