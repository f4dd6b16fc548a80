#pragma once
// The match team: its map and kind of battle, its members as the server announces them,
// the online friends who may be invited, and for the team's leader the buttons that invite
// the ticked friends and start the search.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
}
namespace Vantrel::Ctrl {
class Teammate;
}
namespace Vantrel::GameEntity {
class Friend;
}

namespace Vantrel::View {

class TeamMatchWindow : public BaseWindow {
public:
    TeamMatchWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}

    std::string mMasterName;
    bool mIsLeader = false;

private:
    void OnAddTeammate(std::shared_ptr<Ctrl::Teammate> mate);
    void OnDelTeammate(std::string nickName);
    void OnNewFriend(std::shared_ptr<GameEntity::Friend> f);
    void OnRemoveFriend(std::uint64_t id);
    void OnFriendChange(std::uint64_t id);
    // A friend item unless one of that nickname is listed or the nickname is a member's.
    void AddFriendItem(const std::string& nickName);
    void RemoveFriendItems(const std::string& nickName);
    void RefreshLeader();
    void CheckInviteButton();
    void OnInvite();
    // What the next frame makes good, once however many friends change in it.
    static constexpr unsigned kFriendsLayout = 1;
    static constexpr unsigned kInviteButton = 2;
    void Redraw(unsigned parts) override;

    engine::Ref<engine::ui::Label> mMapNameLabel, mMapTypeLabel;
    engine::Ref<engine::GameObject> mFriendList, mTeammateList;
    engine::Ref<engine::GameObject> mInvitation, mMatchBtn, mQuitBtn;
    // The friend items listed, by nickname, and those hidden to go with the next redraw.
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> mFriendItems;
    std::vector<engine::Ref<engine::GameObject>> mLeaving;
};

}  // namespace Vantrel::View
