#include "net/CGLCtrl_GameLogic.h"

#include "engine/Application.h"

void CGLCtrl_GameLogic::Start() { engine::Application::setTargetFrameRate(200); }

void CGLCtrl_GameLogic::EmsgToss_AskPing() {}
