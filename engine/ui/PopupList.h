#pragma once
// A drop-down choice. A click on it opens the list: a child object "DropDown" (on a panel
// drawn above the popup's own) with one entry per item, each a label with a hit area,
// named after the item's text ('/' becomes '_'). A click on an entry chooses it and closes
// the list; a click on the popup while open closes it. `onChange` runs after every change
// of the value; `textLabel` (a label, optional) shows the value.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class PopupList : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(PopupList)
public:
    PopupList() = default;
    PopupList(const PopupList& o);

    std::vector<std::string> items;
    std::vector<std::any> itemData;  // parallel to items; may be shorter
    ChildRef<Label> textLabel;
    int fontSize = 16;
    Signal<PopupList*> onChange;

    void AddItem(std::string text, std::any data = {});
    void RemoveItem(const std::string& text);
    void Clear();

    const std::string& value() const { return value_; }
    void setValue(std::string v);
    // The data of the chosen item (empty when it has none or nothing is chosen).
    std::any data() const;
    int selectedIndex() const;

    bool isOpen() const;
    void Open();
    void Close();
    // Chooses item `index` and closes the list.
    void Choose(int index);

    static PopupList* current();

    unsigned HandledPointerEvents() const override { return PointerEvent::Click; }
    void OnClick() override;
    void Start() override;
    void OnDisable() override { Close(); }

    std::string Describe() const;

private:
    std::string value_;
    Ref<GameObject> dropDown_;
};

}  // namespace engine::ui
