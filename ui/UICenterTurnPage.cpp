/*
 * Turns the end of a drag into a spring onto a page of items. Enabling finds the scroll view and
 * subscribes to its drag and to its scroll bars; each finished drag runs Recenter, which finds the
 * nearest item, maps it to its page's centre item, applies the drag's direction, limits the turn
 * to one page and hands the result to CenterOn. pageIndex is the page shown and persists between
 * drags, so the limit is measured from it.
 */
#include "ui/UICenterTurnPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"

namespace Vantrel::View {

using engine::ui::Movement;

bool UICenterTurnPage::Horizontal() const { return mScrollView && mScrollView->movement == Movement::Horizontal; }
bool UICenterTurnPage::Vertical() const { return mScrollView && mScrollView->movement == Movement::Vertical; }

void UICenterTurnPage::Reset() {
    pageIndex = 0;
    mCenteredObject.reset();
}

void UICenterTurnPage::OnEnable() {
    // The search and the Reset run only while no scroll view is held, so disabling and enabling
    // again keeps the current page.
    if (!mScrollView) {
        engine::Transform* parent = transform()->parent();
        mScrollView = parent ? parent->gameObject()->GetComponentInParent<engine::ui::ScrollView>() : nullptr;
        mGrid = parent ? parent->gameObject()->GetComponentInParent<engine::ui::Grid>() : nullptr;
        if (!mGrid) mGrid = gameObject()->GetComponent<engine::ui::Grid>();
        if (!mScrollView) {
            engine::Log::Warning(std::string(StaticTypeName()) + " requires " +
                                 engine::ui::ScrollView::StaticTypeName() + " on a parent object in order to work");
            setEnabled(false);
            return;
        }
        Reset();
    }
    auto recenter = [this](auto*) { Recenter(); };
    // The tokens are kept because OnDisable needs them to remove exactly these subscriptions;
    // without that, a second enable would recenter twice per drag.
    dragToken_ = mScrollView->onDragFinished.Add(recenter);
    if (auto* bar = mScrollView->horizontalScrollBar.get()) hBarToken_ = bar->onDragFinished.Add(recenter);
    if (auto* bar = mScrollView->verticalScrollBar.get()) vBarToken_ = bar->onDragFinished.Add(recenter);
}

void UICenterTurnPage::OnDisable() {
    if (!mScrollView) return;
    mScrollView->onDragFinished.Remove(dragToken_);
    if (auto* bar = mScrollView->horizontalScrollBar.get()) bar->onDragFinished.Remove(hBarToken_);
    if (auto* bar = mScrollView->verticalScrollBar.get()) bar->onDragFinished.Remove(vBarToken_);
    dragToken_ = hBarToken_ = vBarToken_ = 0;
}

engine::Transform* UICenterTurnPage::GetItemByIndex(int index) {
    if (index < 0 || index >= transform()->childCount()) {
        engine::Log::Error("index error");
        return nullptr;
    }
    return transform()->GetChild(index);
}

// The page size comes from a layout: sums with it are taken wide and kept in range.
int UICenterTurnPage::GetTotalPage() const {
    if (perCount <= 0) return 0;
    // Rounds up so that a partly filled last page counts: 14 items at 6 per page give (14 + 5) / 6
    // = 3.
    return static_cast<int>((std::int64_t{transform()->childCount()} + perCount - 1) / perCount);
}

engine::Transform* UICenterTurnPage::GetPageCenterItem(int& index) {
    if (perCount <= 0) return nullptr;
    // Integer division drops to the page's first item. With 6 per page, index 8 gives first 6; the
    // centre is then 7 in a horizontal view and 6 + 3 - 1 = 8 otherwise.
    const std::int64_t first = std::int64_t{index} / perCount * perCount;
    const std::int64_t centre = first + (Horizontal() ? 1 : perCount / 2 - 1);
    // Both clamp ends lie just outside the valid range, so a centre the page doesn't have makes
    // GetItemByIndex log and return null instead of picking a wrong item.
    index = static_cast<int>(std::clamp<std::int64_t>(centre, -1, transform()->childCount()));
    return GetItemByIndex(index);
}

void UICenterTurnPage::SetUpOrLeftSwap(int& index, engine::Transform*& closest, engine::Transform* trans) {
    const std::int64_t next = std::int64_t{index} + perCount;
    // Without an item one page ahead, index and closest stay as they were. With 14 items and 6 per
    // page, 7 moves to 13 but 8 stays.
    if (next < trans->childCount()) {
        index = static_cast<int>(next);
        closest = GetItemByIndex(index);
    }
}

void UICenterTurnPage::SetDownOrRightSwap(int& index, engine::Transform*& closest, engine::Transform*) {
    const std::int64_t next = std::int64_t{index} - perCount;
    if (next >= 0) {
        index = static_cast<int>(next);
        closest = GetItemByIndex(index);
    }
}

bool UICenterTurnPage::GetGoalPage(int curPageIndex, int) {
    if (curPageIndex == pageIndex) return false;
    const int last = std::max(0, GetTotalPage() - 1);
    // Steps by one however far the chosen page is: from page 0 with page 3 chosen, pageIndex
    // becomes 1. The clamp keeps it within the existing pages.
    pageIndex = std::clamp(pageIndex + (curPageIndex > pageIndex ? 1 : -1), 0, last);
    return true;
}

void UICenterTurnPage::Recenter() {
    engine::ui::Panel* panel = mScrollView ? mScrollView->panel() : nullptr;
    engine::Transform* trans = transform();
    if (!panel || trans->childCount() == 0 || perCount <= 0) return;
    const auto corners = panel->worldCorners();
    const engine::Vector3 panelCenter = (corners[0] + corners[2]) * 0.5f;
    // The leftover momentum shifts the point that items are measured from, so a fast flick can
    // favour an item further along. It has to be read before it is cleared below.
    const engine::Vector3 pickingPoint =
        panelCenter - mScrollView->currentMomentum * (mScrollView->momentumAmount * 0.1f);
    mScrollView->currentMomentum = engine::Vector3::zero();

    int index = 0;
    float best = 0;
    for (int i = 0; i < trans->childCount(); ++i) {
        const float d = (trans->GetChild(i)->position() - pickingPoint).sqrMagnitude();
        if (i == 0 || d < best) {
            best = d;
            index = i;
        }
    }
    // From here index is the page's centre item, no longer the nearest one, and closest may be
    // null.
    engine::Transform* closest = GetPageCenterItem(index);

    const engine::ui::TouchInfo* touch = engine::ui::UICamera::currentTouch();
    const engine::Vector2 total = touch ? touch->totalDelta : engine::Vector2{};
    const float d = Horizontal() ? total.x : Vertical() ? total.y : total.magnitude();
    // Without movement along the scroll axis there is nothing to snap, though the momentum has
    // already been cleared.
    if (d == 0) return;
    // A drag of exactly the threshold doesn't turn the page; the sign of the threshold is ignored.
    if (std::fabs(d) > std::fabs(nextPageThreshold)) {
        if (Horizontal()) {
            // The axes run opposite ways: a positive x drag goes back a page, while a positive y
            // drag goes forward.
            if (d >= 0) SetDownOrRightSwap(index, closest, trans);
            else SetUpOrLeftSwap(index, closest, trans);
        } else if (Vertical()) {
            if (d >= 0) SetUpOrLeftSwap(index, closest, trans);
            else SetDownOrRightSwap(index, closest, trans);
        } else {
            SetDownOrRightSwap(index, closest, trans);
        }
    }
    if (GetGoalPage(index / perCount, index)) {
        // Keeps the slot within the page but takes the page from the limited pageIndex. With 6 per
        // page, index 19 and pageIndex 1 give 19 % 6 + 6 = 7.
        const std::int64_t at = std::int64_t{index} % perCount + std::int64_t{perCount} * pageIndex;
        closest = GetItemByIndex(static_cast<int>(std::clamp<std::int64_t>(at, -1, trans->childCount())));
    }
    CenterOn(closest, panelCenter);
}

void UICenterTurnPage::CenterOn(engine::Transform* target, engine::Vector3 panelCenter) {
    engine::ui::Panel* panel = mScrollView ? mScrollView->panel() : nullptr;
    if (!target || !panel) return;
    mCenteredObject = target->gameObject();
    engine::Transform* pt = panel->transform();
    // Both points are brought into the panel's local space, so their difference can be subtracted
    // from localPosition.
    const engine::Vector3 offset = pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(panelCenter);
    engine::Vector3 move;
    // With a grid, the horizontal view stops half a cell past the item: an offset of 300 with
    // cells 200 wide moves 400.
    if (Horizontal()) move = {offset.x + (mGrid ? mGrid->cellWidth * 0.5f : 0.0f), 0, 0};
    else if (Vertical()) move = {0, offset.y, 0};
    else move = {offset.x, offset.y, 0};
    engine::Vector3 to = pt->localPosition() - move;
    to.z = pt->localPosition().z;
    auto* spring = engine::ui::SpringPanel::Begin(panel->gameObject(), to, springStrength);
    if (spring && onFinished)
        spring->onFinished.AddOnce([self = engine::Ref<UICenterTurnPage>(this)](engine::ui::SpringPanel*) {
            // The Ref is tested because this component may be destroyed before the spring ends,
            // and onFinished because it may have been emptied meanwhile.
            if (self && self->onFinished) self->onFinished();
        });
}

}  // namespace Vantrel::View
