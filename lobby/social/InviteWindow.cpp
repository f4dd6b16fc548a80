#include "lobby/social/InviteWindow.h"

#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/social/InviteCtrl.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::InviteCtrl;

InviteWindow::InviteWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadInvitationTips;
    mResident = false;
}

void InviteWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteEnter,
                             Callback<std::uint64_t, std::string>(this, &InviteWindow::InvateEnter));
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteExit, Callback<>(this, &InviteWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &InviteWindow::Hide));
}

void InviteWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteEnter,
                                Callback<std::uint64_t, std::string>(this, &InviteWindow::InvateEnter));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteExit, Callback<>(this, &InviteWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &InviteWindow::Hide));
}

void InviteWindow::InitWidget() {
    StratTime = CTools::Now();
    W::OnClick(Child("Accept"), [this] {
        const std::uint64_t id = sGUID;
        InviteCtrl::Instance().AcceptAddFriend(id);
        InviteCtrl::Instance().RemoveDic(id);
    });
    W::OnClick(Child("Cancel"), [this] {
        const std::uint64_t id = sGUID;
        InviteCtrl::Instance().CanelAddFriend(id);
        InviteCtrl::Instance().RemoveDic(id);
    });
}

void InviteWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteChange,
                             Callback<std::uint64_t, std::string>(this, &InviteWindow::UpdataNew));
}

void InviteWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteChange,
                                Callback<std::uint64_t, std::string>(this, &InviteWindow::UpdataNew));
}

void InviteWindow::InvateEnter(std::uint64_t id, std::string nickName) {
    if (IsVisible()) {
        UpdataNew(id, nickName);
        return;
    }
    W::TakeSharedLayout(*this);
    Show();
    Take(id, nickName);
}

void InviteWindow::UpdataNew(std::uint64_t id, std::string nickName) { Take(id, nickName); }

void InviteWindow::Take(std::uint64_t id, const std::string& nickName) {
    sGUID = id;
    tempName = nickName;
    timeRelieve = CTools::Now();
    isTimeStart = true;
    if (tempName.empty()) Debugger::LogError("名字为空");
    W::SetText(Child("Tips"), tempName + "  申请添加你为好友");
}

void InviteWindow::Update(float) {
    if (!isTimeStart) return;
    const auto elapsed = std::chrono::duration<double>(CTools::Now() - timeRelieve).count();
    if (elapsed < LastTime) return;
    isTimeStart = false;
    InviteCtrl::Instance().RemoveDic(sGUID);
}

}  // namespace Vantrel::View
