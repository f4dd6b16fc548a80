#pragma once
// The room's invitation list: the friends the server says can be invited, one row each
// with a tick, up to kShownFriends of them; the invite button asks the server to invite
// every ticked friend.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::View {

class RoomInviteWindow : public BaseWindow {
public:
    // One row of the list.
    struct OnLineFriend {
        std::uint64_t SGUID = 0;
        std::string nickName;
        engine::Ref<engine::ui::Sprite> mHeroHeadIcon;
        engine::Ref<engine::ui::Label> mHeadName;
        engine::Ref<engine::ui::Toggle> mSelect;
    };

    // A longer list (only a faulty server sends one) shows its first friends: a row each for
    // all of them would stall the frame that opens the window and hold their widgets.
    static constexpr std::size_t kShownFriends = 100;

    RoomInviteWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override;
    void OnDisable() override {}

    // The ticked friends, each once, in the order they were first ticked.
    std::vector<std::uint64_t> nickName;
    Dictionary<std::uint64_t, OnLineFriend> OnLineNickName;

private:
    void OnSelectChange();
    void OnInvite();

    engine::Ref<engine::GameObject> mGrid, mInvite;
};

}  // namespace Vantrel::View
