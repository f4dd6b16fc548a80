/*
 * Lets the player tick friends and sends one invitation request for each. OnEnable turns
 * FriendManager's RoomInvite into rows kept in OnLineNickName, every tick change rebuilds the
 * picked ids in nickName, and OnInvite sends those ids and closes the list. The window opens and
 * closes only through events, so its own buttons also go through RoomCtrl to hide it.
 */
#include "lobby/rooms/RoomInviteWindow.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/rooms/RoomCtrl.h"
#include "lobby/social/FriendManager.h"
#include "ui/GameUserModel.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::RoomCtrl;

RoomInviteWindow::RoomInviteWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadInvitationList;
    mResident = false;
}

void RoomInviteWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomInviteEnter, Callback<>(this, &RoomInviteWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomInviteExit, Callback<>(this, &RoomInviteWindow::Hide));
    // Leaving the room closes the list too, so it cannot stay open over a room the player is no
    // longer in.
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomExit, Callback<>(this, &RoomInviteWindow::Hide));
}

void RoomInviteWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomInviteEnter, Callback<>(this, &RoomInviteWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomInviteExit, Callback<>(this, &RoomInviteWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomExit, Callback<>(this, &RoomInviteWindow::Hide));
}

void RoomInviteWindow::InitWidget() {
    mGrid = Child("ShowList/Panel/Grid");
    mInvite = Child("InviteBtn");
    W::OnClick(mInvite.get(), [this] { OnInvite(); });
    W::OnClick(Child("CloseBtn"), [] { RoomCtrl::Instance().ExitInviteList(); });
    nickName.clear();
    OnLineNickName.Clear();
    // Nothing is ticked yet, so the button starts disabled; OnSelectChange enables it with the
    // first tick.
    W::SetButtonEnabled(mInvite.get(), false);
}

void RoomInviteWindow::RealseWidget() {
    nickName.clear();
    OnLineNickName.Clear();
}

void RoomInviteWindow::OnEnable() {
    engine::GameObject* grid = mGrid.get();
    const auto& invitable = GameEntity::FriendManager::Instance().RoomInvite;
    if (invitable.Count() > kShownFriends)
        engine::Log::Warning("the invitation list holds " + std::to_string(invitable.Count()) + " friends; the first " +
                             std::to_string(kShownFriends) + " are shown");
    std::size_t shown = 0;
    for (auto [id, info] : invitable) {
        // The old value of shown is compared: friends 1 to 100 see 0 to 99 and pass, the 101st
        // sees 100 and ends the loop.
        if (shown++ == kShownFriends) break;
        // A friend who already has a row keeps it and only gets the current name and head, so no
        // second row or toggle listener is added.
        OnLineFriend* row = OnLineNickName.Find(id);
        if (!row && grid) {
            engine::GameObject* item =
                LoadUiResource::AddChildObject(grid->transform(), GameDefine::GameConstDefine::LoadInvitationUI);
            if (!item) continue;
            item->setName(std::to_string(id));
            OnLineFriend f;
            f.mHeroHeadIcon = W::Get<engine::ui::Sprite>(item, "Portrait/Head");
            f.mHeadName = W::Get<engine::ui::Label>(item, "Name/Label");
            f.mSelect = item->GetComponent<engine::ui::Toggle>();
            if (f.mSelect) f.mSelect->onChange.Add([this](engine::ui::Toggle*) { OnSelectChange(); });
            OnLineNickName.Add(id, std::move(f));
            row = OnLineNickName.Find(id);
        }
        if (!row) continue;
        row->SGUID = id;
        row->nickName = info.nickName;
        W::SetText(row->mHeadName.get(), info.nickName);
        W::SetSprite(row->mHeroHeadIcon.get(), std::to_string(info.headID));
    }
    W::Reposition(grid);
}

void RoomInviteWindow::OnSelectChange() {
    // Rescans all rows instead of asking which toggle changed. Ids already picked keep their
    // place: ticking 7 then 3 gives {7, 3}, unticking 7 leaves {3}, and ticking it again gives {3,
    // 7}.
    for (auto [id, row] : OnLineNickName) {
        const bool ticked = row.mSelect && row.mSelect->value();
        auto at = std::find(nickName.begin(), nickName.end(), id);
        if (ticked && at == nickName.end()) nickName.push_back(id);
        else if (!ticked && at != nickName.end()) nickName.erase(at);
    }
    W::SetButtonEnabled(mInvite.get(), !nickName.empty());
}

void RoomInviteWindow::OnInvite() {
    if (nickName.empty()) return;
    // One press invites every ticked friend once.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskInviteFriendsToBattle)) return;
    // The wire carries the room number as a 32-bit integer.
    const auto room = static_cast<std::int32_t>(static_cast<std::uint32_t>(Model::GameUserModel::Instance().GameRoomID));
    // The loop runs over a copy, so a change to nickName during the sends cannot invalidate the
    // iteration.
    const std::vector<std::uint64_t> invited = nickName;
    for (std::uint64_t id : invited) RoomCtrl::Instance().SendInviteList(room, id);
    RoomCtrl::Instance().ExitInviteList();
}

}  // namespace Vantrel::View
