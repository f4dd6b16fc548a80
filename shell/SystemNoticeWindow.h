#pragma once
// The system notice board: the titles of the notices the server sent (with a hot or new
// state and a kind mark) on one side, the selected notice's text on the other.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Grid;
class Label;
}  // namespace engine::ui

namespace Vantrel::View {

class SystemNoticeWindow : public BaseWindow {
public:
    static constexpr std::size_t kTitleChars = 8;

    // The parts of one title item.
    struct NoticeTitle {
        engine::Ref<engine::GameObject> mObjParent, mHot, mNew, mActivities, mDiscount, mNotify, mHighlight;
        engine::Ref<engine::ui::Label> mNoticeName;
    };

    SystemNoticeWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override { SetAllNotice(); }
    void OnDisable() override {}

    // Builds the title list from the notice store and selects the first notice to read.
    void SetAllNotice();
    void OnPressBtn(engine::GameObject* item);
    void CloseNotice(int ie, bool pressed);

    engine::Ref<engine::ui::Label> mContent;
    engine::Ref<engine::GameObject> mSureBtn;
    engine::Ref<engine::ui::Grid> mGrid;

private:
    struct Entry {
        engine::Ref<engine::GameObject> item;
        NoticeTitle title;
        std::string content;
    };
    Entry* Find(engine::GameObject* item);
    void Select(Entry& e);
    // mNoticeTitle and mNoticeContent of one opening, by title item.
    std::vector<Entry> entries_;
    int mLastObj = -1;  // the selected entry, or none
};

}  // namespace Vantrel::View
