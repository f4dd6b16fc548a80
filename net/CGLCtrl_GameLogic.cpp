#include "net/CGLCtrl_GameLogic.h"

#include "GCToSS.pb.h"
#include "core/CTools.h"
#include "engine/Application.h"
#include "net/NetworkManager.h"

using Vantrel::Network::NetworkManager;

void CGLCtrl_GameLogic::Start() { engine::Application::setTargetFrameRate(200); }

std::int64_t CGLCtrl_GameLogic::GetNowTime() { return Vantrel::CTools::GetClientUTCMillisec(); }

void CGLCtrl_GameLogic::EmsgToss_AskPing() {
    GCToSS::AskPingSS msg;
    msg.set_time(GetNowTime());
    NetworkManager::Instance().SendMsg(msg, msg.msgnum());
}
