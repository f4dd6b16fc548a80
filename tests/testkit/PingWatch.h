#pragma once
// Follows the client's pings on its game server connection: how many it has written and
// how many answers it has handled. A test lets stepped time pass only while no ping is
// outstanding, as a live server answers well within the silence that ends a connection;
// otherwise a test clock that runs ahead of a busy server thread would make the client
// hang up. A connection that is lost takes its unanswered pings with it, and an answer
// while none is outstanding (a test may send one of its own) is counted but awaits nothing.
#include "core/CEvent.h"
#include "core/Callback.h"

namespace testkit {

class PingWatch {
public:
    PingWatch();
    ~PingWatch();
    PingWatch(const PingWatch&) = delete;
    PingWatch& operator=(const PingWatch&) = delete;

    int Sent() const { return sent_; }
    int Answered() const { return answered_; }
    bool Outstanding() const { return unanswered_ > 0; }

private:
    void OnAnswer();
    void OnLost() { unanswered_ = 0; }

    int sent_ = 0;
    int answered_ = 0;
    int unanswered_ = 0;
    Callback<Vantrel::CEvent> onAnswer_;
    Callback<> onLost_;
};

}  // namespace testkit
