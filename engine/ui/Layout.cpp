/*
 * Places the children of a grid or table by rewriting their local x and y, and measures widget
 * bounds to size the table's cells. Both layouts first turn their direct children into a filtered,
 * sorted list and walk it in index order, so the list order alone decides which cell a child gets.
 * Later passes come from a direct Reposition call or from repositionNow, which Update checks.
 * Listeners of onReposition run last, when the positions of that pass are set.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace engine::ui {

bool ParseArrangement(std::string_view text, Arrangement& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "horizontal" || t == "0") out = Arrangement::Horizontal;
    else if (t == "vertical" || t == "1") out = Arrangement::Vertical;
    else return false;
    return true;
}

bool ParseSorting(std::string_view text, Sorting& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "none" || t == "0") out = Sorting::None;
    else if (t == "alphabetic" || t == "1") out = Sorting::Alphabetic;
    else if (t == "horizontal" || t == "2") out = Sorting::Horizontal;
    else if (t == "vertical" || t == "3") out = Sorting::Vertical;
    else return false;
    return true;
}

namespace {

// Grows lo and hi over the widget corners of a subtree. An inactive object ends its branch, while
// a disabled widget is only left out itself and its children still count.
void Collect(const Transform* relativeTo, const Transform* t, Vector3& lo, Vector3& hi, bool& any) {
    const GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (const Widget* w = go->GetComponent<Widget>(); w && w->enabled()) {
        for (const Vector3& c : w->worldCorners()) {
            Vector3 p = relativeTo ? relativeTo->InverseTransformPoint(c) : c;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            any = true;
        }
    }
    for (const Transform* c : t->children()) Collect(relativeTo, c, lo, hi, any);
}

// The sorts are stable, so children that compare equal keep their sibling order. Horizontal and
// Vertical read the positions the children have now, which the layout then overwrites.
void SortChildren(std::vector<Transform*>& list, Sorting sorting) {
    switch (sorting) {
        case Sorting::None: break;
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
    }
}

void ChildList(const Transform* t, bool hideInactive, Sorting sorting, std::vector<Transform*>& out) {
    out.clear();
    if (!t) return;
    for (Transform* c : t->children())
        if (!hideInactive || c->gameObject()->activeSelf()) out.push_back(c);
    SortChildren(out, sorting);
}

}  // namespace

Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content, bool* found) {
    // Inverted limits, so the first corner found replaces both. With no corner they mean nothing,
    // and the branch on any returns before they are used.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    bool any = false;
    if (content) Collect(relativeTo, content, lo, hi, any);
    if (found) *found = any;
    if (!any) {
        Vector3 o = content ? content->position() : Vector3{};
        if (relativeTo) o = relativeTo->InverseTransformPoint(o);
        return {o, {}};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// ---------------------------------------------------------------- grid

std::vector<Transform*> Grid::GetChildList() const {
    std::vector<Transform*> out;
    ChildList(transform(), hideInactive, sorting, out);
    return out;
}

void Grid::Reposition() {
    // Cleared before the work, so a listener of onReposition that sets it again gets another pass
    // on a later Update.
    repositionNow = false;
    ChildList(transform(), hideInactive, sorting, scratch_);
    const int n = static_cast<int>(scratch_.size());
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < n; ++i) {
        Transform* t = scratch_[static_cast<std::size_t>(i)];
        Vector3 p = t->localPosition();
        t->setLocalPosition({static_cast<float>(x) * cellWidth, -static_cast<float>(y) * cellHeight, p.z});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (arrangement == Arrangement::Horizontal) {
            // With maxPerLine 3, child 4 (counted from 0) lands at x 1, y 1. With maxPerLine 0 the
            // second test fails, so the line never ends.
            if (++x >= maxPerLine && maxPerLine > 0) {
                x = 0;
                ++y;
            }
        } else {
            if (++y >= maxPerLine && maxPerLine > 0) {
                y = 0;
                ++x;
            }
        }
    }
    // The block is measured between cell origins, not outer cell edges: five children in rows of 3
    // give maxX 2 and maxY 1, so with 200 by 200 cells and an offset of 0.5, 0.5 they move by -200
    // and +100.
    if (pivot != Pivot::TopLeft && n > 0) {
        Vector2 po = PivotOffset(pivot);
        float dx = -po.x * static_cast<float>(maxX) * cellWidth;
        float dy = (1 - po.y) * static_cast<float>(maxY) * cellHeight;
        for (Transform* t : scratch_) {
            Vector3 p = t->localPosition();
            t->setLocalPosition({p.x + dx, p.y + dy, p.z});
        }
    }
    onReposition.Invoke(this);
}

void Grid::Start() { Reposition(); }

void Grid::Update() {
    if (repositionNow) Reposition();
}

// ---------------------------------------------------------------- table

std::vector<Transform*> Table::GetChildList() const {
    std::vector<Transform*> out;
    ChildList(transform(), hideInactive, sorting, out);
    return out;
}

void Table::Reposition() {
    repositionNow = false;
    std::vector<Transform*> list;
    ChildList(transform(), hideInactive, sorting, list);
    const std::size_t n = list.size();
    const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(n, 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, the last holding one child.
    const std::size_t rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Bounds of each child in its own space (as if it stood at the origin).
    std::vector<Bounds> cell(n);
    std::vector<float> colW(cols, 0), rowH(rows, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // Measured against the child itself, so where it stands now does not affect the cell size.
        // A child without widgets gets size 0 but still takes its padding.
        cell[i] = CalculateRelativeWidgetBounds(list[i], list[i]);
        Vector3 s = cell[i].extents * 2;
        colW[i % cols] = std::max(colW[i % cols], s.x);
        rowH[i / cols] = std::max(rowH[i / cols], s.y);
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (std::size_t c = 0; c < cols; ++c) {
            std::size_t i = r * cols + c;
            if (i >= n) break;
            Vector3 lo = cell[i].min(), hi = cell[i].max();
            Vector3 p = list[i]->localPosition();
            // Puts the widgets' left edge, not the child's origin, at the padding: with x 0,
            // padding 5 and bounds from -50 to 50, px is 55 and the edge lands at 5. A column 100
            // wide then moves x on to 110.
            float px = x + padding.x - lo.x;
            // Going down, a child hangs by its top edge; going up, it stands on its bottom edge,
            // so uneven cells line up where the row starts.
            float py = direction == TableDirection::Down ? y - padding.y - hi.y : y + padding.y - lo.y;
            list[i]->setLocalPosition({px, py, p.z});
            x += colW[c] + padding.x * 2;
        }
        y += direction == TableDirection::Down ? -(rowH[r] + padding.y * 2) : rowH[r] + padding.y * 2;
    }
    onReposition.Invoke(this);
}

void Table::Start() { Reposition(); }

void Table::Update() {
    if (repositionNow) Reposition();
}

}  // namespace engine::ui
