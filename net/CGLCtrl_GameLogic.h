#pragma once
// The protocol controller: builds every request the client sends and turns every received
// message into model updates, controller calls and bus events.
#include <cstdint>

#include "core/OrlinSingleton.h"

class CGLCtrl_GameLogic : public Vantrel::OrlinSingleton<CGLCtrl_GameLogic> {
    ENGINE_COMPONENT(CGLCtrl_GameLogic)
public:
    static constexpr int PROTO_DESERIALIZE_ERROR = -1;
    float g_MapHeight = 60;

    void Start() override;

    // The client's UTC clock in milliseconds, the time stamp of requests.
    static std::int64_t GetNowTime();

    // --- requests to the scene server ---
    void EmsgToss_AskPing();
};
