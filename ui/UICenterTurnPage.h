#pragma once
// Snaps a scroll view to whole pages of `perCount` items after a drag: a drag longer than
// the threshold turns at most one page, a shorter one springs back to the page shown.
// It sits on the item container inside the scroll view.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Vantrel::View {

class UICenterTurnPage : public engine::Behaviour {
    ENGINE_COMPONENT(UICenterTurnPage)
public:
    UICenterTurnPage() = default;
    // A copy finds its own scroll view when it is enabled.
    UICenterTurnPage(const UICenterTurnPage& o)
        : engine::Behaviour(o), springStrength(o.springStrength), nextPageThreshold(o.nextPageThreshold),
          perCount(o.perCount) {}

    float springStrength = 8;
    float nextPageThreshold = 20;
    int perCount = 6;
    std::function<void()> onFinished;
    engine::Ref<engine::ui::ScrollView> mScrollView;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::GameObject> mCenteredObject;
    int pageIndex = 0;

    engine::GameObject* centeredObject() const { return mCenteredObject.get(); }
    // Page 0, nothing centred (the item list changed).
    void Reset();
    void Recenter();
    void CenterOn(engine::Transform* target, engine::Vector3 panelCenter);
    engine::Transform* GetPageCenterItem(int& index);
    void SetUpOrLeftSwap(int& index, engine::Transform*& closest, engine::Transform* trans);
    void SetDownOrRightSwap(int& index, engine::Transform*& closest, engine::Transform* trans);
    // True when the page of the chosen item is not the one shown; then pageIndex moves one
    // page toward it.
    bool GetGoalPage(int curPageIndex, int index);
    engine::Transform* GetItemByIndex(int index);
    int GetTotalPage() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Horizontal() const;
    bool Vertical() const;
    int dragToken_ = 0;
    int hBarToken_ = 0;
    int vBarToken_ = 0;
};

}  // namespace Vantrel::View
