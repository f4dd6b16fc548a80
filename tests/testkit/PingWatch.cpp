/*
 * Keeps the counts from two sides: the network manager's send hook raises the sent and unanswered
 * counts, while event listeners lower the unanswered one or set it to zero. Hook and listeners
 * refer to this object, so the destructor detaches them all.
 */
#include "testkit/PingWatch.h"

#include "GCToSS.pb.h"
#include "core/EventCenter.h"
#include "net/NetworkManager.h"

namespace testkit {

PingWatch::PingWatch()
    : onAnswer_(this, [this](const Vantrel::CEvent&) { OnAnswer(); }), onLost_(this, &PingWatch::OnLost) {
    // Assigned rather than added, so a newer watch takes the hook from an older one.
    Vantrel::Network::NetworkManager::Instance().onMessageSent = [this](std::int32_t id) {
        if (id != GCToSS::eMsgToGSToSSFromGC_AskPingSS) return;
        ++sent_;
        ++unanswered_;
    };
    EventCenter::AddListener(EGameEvent::eGameEvent_SSPingInfo, onAnswer_);
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, onLost_);
}

void PingWatch::OnAnswer() {
    ++answered_;
    if (unanswered_ > 0) --unanswered_;
}

PingWatch::~PingWatch() {
    Vantrel::Network::NetworkManager::Instance().onMessageSent = nullptr;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SSPingInfo, onAnswer_);
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail, onLost_);
}

}  // namespace testkit
