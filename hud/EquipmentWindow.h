#pragma once
// The battle HUD's strip of item buttons: the local hero's six bag slots as two pages of
// three, each with its icon, stack count, cool-down cover, a highlight for usable items and a
// mark while the hero cannot pay for the item's use. A click uses the item; a long press and
// a drag move it to another slot, also one of the other page, which a small back-package
// panel shows during the drag. The strip slides out while the hero holds an item.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "ui/UIObjDragEvent.h"

class ButtonOnPress;
class CdCountDown;
namespace engine::ui {
class Label;
class Sprite;
class TweenPosition;
}  // namespace engine::ui

namespace Vantrel::View {

class EquipmentWindow : public BaseWindow {
public:
    enum class PackPage { Page1 = 0, Page2 = 1 };
    enum class BlankShowState { OpenState = 0, CloseState = 1 };
    static constexpr int kMsgCoolingDown = 10016;
    static constexpr float mYOffset = 85;
    static constexpr float updateTime = 1.0f;

    EquipmentWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}
    void Update(float deltaTime) override;

    void OnSelectItemToUse(int ie, bool);
    void OnSelectpage(int ie, bool press);
    void OnShowEquipBlank(int ie, bool isPress);
    void OnItemDragEvent(engine::GameObject* obj, UIObjDragEvent::DragState state, engine::Vector2 pos);
    void FinishMoveBlank();

    void UpdatePack(PackPage page);
    void UpdatePackBySever();
    void ShowBlank(BlankShowState state);
    void ShowBackPackage(bool show);
    void ShowItemCost(int index);
    void ShowSelect(int index, bool show);
    void SetItemEnableByIndex(int index, bool enable);
    void SetDragItems();
    void ItemStartMove(engine::GameObject* obj);
    void ItemMove(engine::Vector2 pos);
    void ItemMoveEnd(engine::GameObject* obj);
    int GetIndexOfItem(const engine::GameObject* obj) const;
    int CheckInBackPackage() const;

    // The bag slot button `index` shows on the current page.
    int SlotOf(int index) const { return index + (mPageIndex == PackPage::Page2 ? 3 : 0); }

    PackPage mPageIndex = PackPage::Page1;
    BlankShowState showState = BlankShowState::CloseState;
    engine::Ref<engine::ui::Sprite> mItemDic[3];
    engine::Ref<engine::ui::Label> mItemCountDic[3];
    engine::Ref<CdCountDown> mItemCdDic[3];
    engine::Ref<engine::ui::Sprite> mItemSelect[3];
    engine::Ref<engine::GameObject> mItemCost[3];
    std::vector<engine::Ref<ButtonOnPress>> mBtnItems;
    engine::Ref<engine::ui::Sprite> mSpritePage[2];
    engine::Ref<engine::GameObject> mBackPackage;
    engine::Ref<engine::ui::Sprite> mSpriteBackPack[3];
    std::vector<engine::Ref<engine::GameObject>> mBoxList;
    engine::Ref<engine::GameObject> mBtnPage, mShowBtn;
    engine::Ref<engine::GameObject> mPanel, mAdjust, mObjPack, mBg;
    engine::Ref<engine::GameObject> mObjMove;
    bool mIsMove = false;
    engine::Vector3 mOrginalPos;
    engine::Ref<engine::ui::TweenPosition> mTweenBlank;
    float timeStart = 0;
    bool updateTag = false;

private:
    bool dragAttached_[3] = {false, false, false};
    int slideToken_ = 0;
};

}  // namespace Vantrel::View
