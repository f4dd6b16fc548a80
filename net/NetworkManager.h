#pragma once
// The client's one TCP connection to a game server (login server, balance server or gate).
// Everything runs in Update, once per frame on the main thread: the connect and every read
// are only polled; a send is one blocking write. Frames received during one Update are
// handed to the protocol controller, oldest first, at the start of the next one.
//
// While canReconnect is set, a connection that is lost or refused is opened again on the
// next Update. A connect attempt or a read that has been polled more than 200 times and is
// older than 2 seconds ends the connection, so a silent server is noticed.
//
// Failures are logged for an operator in one line naming the server's role, its address
// and the reason: "cannot connect to the login server at 127.0.0.1:4000: connection
// refused; retrying". A refused server is retried on every step, so a run of the same
// failure is logged at most once a second, with the count of attempts so far.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/Singleton.h"
#include "engine/net/TcpClientSocket.h"
#include "net/NetFrameBuffer.h"
#include "net/NetReceiveQueue.h"

namespace google::protobuf {
class Message;
}

namespace Vantrel::Network {

#define VANTREL_SERVERTYPE_LIST(X) X(GateServer, 0) X(BalanceServer, 1) X(LoginServer, 2)

class NetworkManager : public Vantrel::Singleton<NetworkManager> {
public:
    enum class ServerType : int { VANTREL_SERVERTYPE_LIST(VANTREL_ENUM_MEMBER) };

    // What the protocol controller does for the manager: handle one received message, and
    // send the first message of a new connection (chosen by the server type; on the gate the
    // login on the first connection since Init, the reconnect request on every later one).
    struct Controller {
        std::function<void(std::span<const std::uint8_t> body, std::int32_t n32ProtocalID)> HandleNetMsg;
        std::function<void()> EmsgToLs_AskLogin;
        std::function<void()> BsOneClinetLogin;
        std::function<void()> GameLogin;
        std::function<void()> EmsgTocsAskReconnect;
    };

    // Seconds of the current frame; the engine's frame time unless a test sets its own.
    using TimeSource = std::function<float()>;

    static constexpr int kPollLimit = 200;
    static constexpr float kOverDelayTime = 2.0f;
    static constexpr int kSocketTimeoutMs = 2000;
    // Seconds between two lines about the same run of failed connect attempts.
    static constexpr float kFailureLineInterval = 1.0f;

    NetworkManager();
    ~NetworkManager();

    // Stores the server to talk to; the next Update connects. Callers Close first.
    void Init(const std::string& ip, int port, ServerType type);
    // Closes an open connection (a pending connect attempt is left to finish).
    void Close();
    // Encodes, frames and writes one message under the id; dropped without a connection.
    void SendMsg(google::protobuf::Message& pMsg, int n32MsgID);
    // The per-frame step; the delta is not used.
    void Update(float fDeltaTime);

    // Reconnection allowed; Init sets it, callers clear it before a planned switch of server.
    bool canReconnect = false;

    // Called with the id of every message once it has been written to the connection.
    std::function<void(std::int32_t n32MsgID)> onMessageSent;
    // Called with the id of every received message once the dispatch is done with it (an id
    // without a handler too), so a caller can tell when a message has been taken in.
    std::function<void(std::int32_t n32ProtocalID)> onMessageDispatched;

    void SetController(Controller controller) { controller_ = std::move(controller); }
    void SetTimeSource(TimeSource source) { time_ = std::move(source); }

    bool IsConnected() const { return m_Client != nullptr; }
    bool IsConnecting() const { return m_Connecting != nullptr; }
    ServerType GetServerType() const { return serverType; }
    const std::string& GetIP() const { return m_IP; }
    int GetPort() const { return m_Port; }
    int GetConnectTimes() const { return m_n32ConnectTimes; }
    // Received messages waiting for the next dispatch.
    std::size_t QueuedCount() const { return mReceiveQueue.Count(); }

private:
    float Now() const;
    void Connect();
    void OnConnected();
    void OnConnectError();
    void DispatchQueued();
    void PollRead();
    void StartRead();
    // "the gate at 127.0.0.1:4000"
    std::string ServerName() const;
    // A connect attempt failed for `reason` (the attempt itself is released by the caller).
    void ReportConnectFailure(const std::string& reason);
    // An open connection broke for `reason`: logged, then closed.
    void CloseBroken(const std::string& reason);

    std::unique_ptr<engine::TcpClientSocket> m_Client;
    std::unique_ptr<engine::TcpClientSocket> m_Connecting;
    std::string m_IP;
    int m_Port = 0;
    int m_n32ConnectTimes = 0;
    ServerType serverType = ServerType::BalanceServer;
    float m_RecvOverTime = 0;
    float mRecvOverDelayTime = kOverDelayTime;
    int m_ConnectOverCount = 0;
    float m_ConnectOverTime = 0;
    int m_RecvOverCount = 0;
    bool m_StreamBroken = false;  // an uncuttable length arrived: close after the next dispatch
    std::string m_BrokenReason;   // what was wrong with it
    int m_FailedAttempts = 0;      // connect attempts failed since the last connection or Init
    float m_LastFailureLine = 0;   // when the last line about them was written

    NetFrameBuffer m_RecvBuffer;             // bytes received and not yet cut into frames
    std::vector<std::uint8_t> mSendStream;  // reused for every outgoing frame
    NetReceiveQueue mReceiveQueue;           // messages waiting for the next dispatch

    Controller controller_;
    TimeSource time_;
};

VANTREL_DECLARE_ENUM_NAMES(NetworkManager::ServerType)

}  // namespace Vantrel::Network
