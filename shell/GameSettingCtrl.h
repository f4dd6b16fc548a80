#pragma once
// The controllers of the lobby's settings window and of the gift-code window it opens.
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class GameSettingCtrl : public Vantrel::Singleton<GameSettingCtrl> {
public:
    void Enter();
    // Also closes the gift-code window.
    void Exit();
};

class ExtraBonusCtrl : public Vantrel::Singleton<ExtraBonusCtrl> {
public:
    void Enter();
    void Exit();
    // Sends the gift code to the central server.
    void SendMsg(const std::string& mTemp);
};

}  // namespace Vantrel::Ctrl
