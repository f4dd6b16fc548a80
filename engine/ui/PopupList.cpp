/*
 * Keeps a list of texts with one chosen value and, on a click, opens or removes a drop-down built
 * from new objects. An entry passes its index to the owning list, which closes the drop-down, then
 * stores the text, updates the label and tells the onChange listeners. The chosen value is held as
 * text and not as an index, so index and data are looked up from it when asked for.
 */
#include "engine/ui/PopupList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/BoxCollider.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

namespace {
// Set only while onChange listeners run, so they can ask which list changed.
PopupList* g_currentPopupList = nullptr;

// The hit handler of one drop-down entry.
class PopupEntry : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT_NOCOPY(PopupEntry)
public:
    Ref<PopupList> owner;
    int index = 0;
    unsigned HandledPointerEvents() const override { return PointerEvent::Click; }
    void OnClick() override {
        if (PopupList* p = owner.get()) p->Choose(index);  // may destroy this entry
    }
};
}  // namespace

// The drop-down is not copied, so a copy starts closed and cannot destroy the entries of the
// original.
PopupList::PopupList(const PopupList& o)
    : Behaviour(o), items(o.items), itemData(o.itemData), textLabel(o.textLabel), fontSize(o.fontSize), value_(o.value_) {}

PopupList* PopupList::current() { return g_currentPopupList; }

void PopupList::AddItem(std::string text, std::any data) {
    // Items may have been added without data; padding first keeps both lists in step. With 3 items
    // and no data, the new data lands at index 3.
    if (itemData.size() < items.size()) itemData.resize(items.size());
    items.push_back(std::move(text));
    itemData.push_back(std::move(data));
}

void PopupList::RemoveItem(const std::string& text) {
    auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end()) return;
    std::size_t i = static_cast<std::size_t>(it - items.begin());
    items.erase(it);
    if (i < itemData.size()) itemData.erase(itemData.begin() + static_cast<std::ptrdiff_t>(i));
}

void PopupList::Clear() {
    items.clear();
    itemData.clear();
}

// The first match wins when texts repeat, and a value that is not among the items gives -1.
int PopupList::selectedIndex() const {
    auto it = std::find(items.begin(), items.end(), value_);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

std::any PopupList::data() const {
    int i = selectedIndex();
    return i >= 0 && static_cast<std::size_t>(i) < itemData.size() ? itemData[static_cast<std::size_t>(i)] : std::any{};
}

void PopupList::setValue(std::string v) {
    if (v == value_) return;
    value_ = std::move(v);
    if (Label* l = textLabel.Get(transform())) l->setText(value_);
    // Saved so that when a listener changes another list, this one is current again afterwards.
    PopupList* before = g_currentPopupList;
    g_currentPopupList = this;
    onChange.Invoke(this);
    g_currentPopupList = before;
}

void PopupList::Start() {
    if (Label* l = textLabel.Get(transform()); l && !value_.empty()) l->setText(value_);
}

bool PopupList::isOpen() const { return static_cast<bool>(dropDown_); }

void PopupList::Open() {
    if (isOpen() || !gameObject() || !gameObject()->activeInHierarchy()) return;
    GameObject* dd = GameObject::Create("DropDown");
    dd->setLayer(gameObject()->layer());
    dd->transform()->SetParent(transform(), false);
    auto* panel = dd->AddComponent<Panel>();
    Panel* own = Panel::Find(transform());
    // The entries need a panel of their own to rise above the surrounding widgets, since widget
    // depth sorts only within one panel.
    panel->setDepth(SatAdd(own ? own->depth() : 0, 100));
    const Widget* w = gameObject()->GetComponent<Widget>();
    float width = w ? static_cast<float>(w->width()) : 200;
    float top = w ? w->localCorners()[0].y : 0;
    float x = w ? w->localCenter().x : 0;
    int itemH = SatAdd(SatCast<int>(std::ceil(LineHeight(TextStyle{fontSize, 0, 0, true}))), 8);
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject* e = GameObject::Create(text::ReplaceAll(items[i], "/", "_"));
        e->setLayer(gameObject()->layer());
        e->transform()->SetParent(dd->transform(), false);
        // The half step puts the entry's centre in the middle of its row: with top -20 and itemH
        // 30, entries sit at -35, -65 and so on.
        e->transform()->setLocalPosition({x, top - (static_cast<float>(i) + 0.5f) * static_cast<float>(itemH), 0});
        auto* l = e->AddComponent<Label>();
        l->setFontSize(fontSize);
        l->SetDimensions(static_cast<int>(width), itemH);
        l->setOverflowMethod(Overflow::ClampContent);
        l->setText(items[i]);
        e->AddComponent<BoxCollider>();
        auto* entry = e->AddComponent<PopupEntry>();
        entry->owner = Ref<PopupList>(this);
        entry->index = static_cast<int>(i);
    }
    dropDown_ = Ref<GameObject>(dd);
}

void PopupList::Close() {
    if (GameObject* dd = dropDown_.get()) {
        // Forgotten before it is destroyed, so code run by the destruction already finds the list
        // closed.
        dropDown_.reset();
        Runtime::Get().DestroyImmediate(dd);
    }
}

void PopupList::Choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    // Copied before Close, which destroys the entry whose click is still running. The list is
    // checked through self afterwards, as it may be gone too, and listeners then find the
    // drop-down closed.
    std::string v = items[static_cast<std::size_t>(index)];
    Ref<PopupList> self(this);
    Close();
    if (self) setValue(std::move(v));
}

void PopupList::OnClick() {
    if (isOpen()) Close();
    else Open();
}

std::string PopupList::Describe() const { return "popup \"" + value_ + "\"" + (isOpen() ? " (open)" : ""); }

}  // namespace engine::ui
