#pragma once
// Arranging children.
//
// Grid: places its children on a grid of `cellWidth` x `cellHeight` cells, starting at its
// own origin and going right and down. Horizontal arrangement fills a row of `maxPerLine`
// cells (0: one endless row) before starting the next row below; vertical arrangement
// fills columns the same way. `pivot` places the whole block around the origin (TopLeft:
// the first cell at the origin). Children keep their sibling order unless `sorting` is
// Alphabetic (ordinal order of their names); inactive children take no cell when
// `hideInactive`. Reposition() places them now; `repositionNow` places them on the next
// frame. A grid also places its children once when it starts.
//
// Table: places its children in rows of `columns` cells (0: one row), each cell as large
// as the widgets of its child (their bounds), columns as wide as their widest cell and
// rows as tall as their tallest, with `padding` around every cell, going down (or up).
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Arrangement { Horizontal, Vertical };
enum class Sorting { None, Alphabetic, Horizontal, Vertical };
bool ParseArrangement(std::string_view text, Arrangement& out);
bool ParseSorting(std::string_view text, Sorting& out);

// Bounds of every visible-or-not active widget under `content` (itself included), in the
// local space of `relativeTo`; extents 0 at the origin of `content` when there is none.
Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content, bool* found = nullptr);

class Grid : public Behaviour {
    ENGINE_COMPONENT(Grid)
public:
    Grid() = default;
    Grid(const Grid&) = default;

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    bool hideInactive = true;
    bool repositionNow = false;
    Signal<Grid*> onReposition;

    // Alphabetic sorting by name (the older switch of layouts).
    bool sorted() const { return sorting == Sorting::Alphabetic; }
    void setSorted(bool on) { sorting = on ? Sorting::Alphabetic : Sorting::None; }

    void Reposition();
    // The children that take cells, in cell order.
    std::vector<Transform*> GetChildList() const;

    void Start() override;
    void Update() override;

private:
    mutable std::vector<Transform*> scratch_;
};

enum class TableDirection { Down, Up };

class Table : public Behaviour {
    ENGINE_COMPONENT(Table)
public:
    Table() = default;
    Table(const Table&) = default;

    int columns = 0;
    TableDirection direction = TableDirection::Down;
    Sorting sorting = Sorting::None;
    Vector2 padding;
    bool hideInactive = true;
    bool repositionNow = false;
    Signal<Table*> onReposition;

    void Reposition();
    std::vector<Transform*> GetChildList() const;

    void Start() override;
    void Update() override;
};

}  // namespace engine::ui
