#pragma once
// The protocol controller: builds every request the client sends and turns every received
// message into model updates, controller calls and bus events.
#include "core/OrlinSingleton.h"

class CGLCtrl_GameLogic : public Vantrel::OrlinSingleton<CGLCtrl_GameLogic> {
    ENGINE_COMPONENT(CGLCtrl_GameLogic)
public:
    static constexpr int PROTO_DESERIALIZE_ERROR = -1;
    float g_MapHeight = 60;

    void Start() override;
    // The ping request.
    void EmsgToss_AskPing();
};
