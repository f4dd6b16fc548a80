/*
 * Opens and closes the lobby frame on the lobby events and keeps four labels in step with the
 * account model. Init's listeners stay registered until Realse, which lets the enter event reach a
 * window that is hidden. The money and level listeners are a separate pair with its own add and
 * remove, and both lead to the same full refresh.
 */
#include "ui/LobbyWindow.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/ui/Label.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

LobbyWindow::LobbyWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameLobbyUI;
    mResident = false;
}

void LobbyWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyEnter, Callback<>(this, &LobbyWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &LobbyWindow::Hide));
}

void LobbyWindow::Realse() {
    // Each removal builds a new Callback, so it has to name the same event, object and method as
    // the one in Init.
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyEnter, Callback<>(this, &LobbyWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &LobbyWindow::Hide));
}

void LobbyWindow::InitWidget() {
    mNickName = ChildComponent<engine::ui::Label>("TopBar/NickName");
    mLevel = ChildComponent<engine::ui::Label>("TopBar/Level");
    mGold = ChildComponent<engine::ui::Label>("TopBar/Gold");
    mDiamond = ChildComponent<engine::ui::Label>("TopBar/Diamond");
}

void LobbyWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEent_ChangeMoney, Callback<>(this, &LobbyWindow::Refresh));
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &LobbyWindow::Refresh));
}

void LobbyWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEent_ChangeMoney, Callback<>(this, &LobbyWindow::Refresh));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &LobbyWindow::Refresh));
}

void LobbyWindow::Refresh() {
    // The events carry no values: everything is read again from the model, which must be updated
    // before the broadcast. A label the layout lacks is skipped and the others still fill.
    const Model::GameUserModel& m = Model::GameUserModel::Instance();
    if (mNickName) mNickName->setText(m.GameUserNick);
    if (mLevel) mLevel->setText(std::to_string(m.UserLevel));
    if (mGold) mGold->setText(std::to_string(m.mGameUserGold));
    if (mDiamond) mDiamond->setText(std::to_string(m.mGameUserDmd));
}

}  // namespace Vantrel::View
