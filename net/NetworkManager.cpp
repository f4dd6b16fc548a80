#include "net/NetworkManager.h"

#include <arpa/inet.h>

#include <google/protobuf/message.h>

#include <stdexcept>
#include <utility>

#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/NetCodec.h"
#include "net/NetMessageTable.h"
#include "net/NetworkConfig.h"

namespace Vantrel::Network {

VANTREL_DEFINE_ENUM_NAMES(NetworkManager::ServerType, VANTREL_SERVERTYPE_LIST)

namespace {
const char* RoleName(NetworkManager::ServerType type) {
    switch (type) {
        case NetworkManager::ServerType::LoginServer: return "the login server";
        case NetworkManager::ServerType::BalanceServer: return "the balance server";
        case NetworkManager::ServerType::GateServer: return "the gate";
    }
    return "the server";
}

// The reason in a socket error ("connect: Connection refused"): its last part, as words.
std::string SocketReason(const std::string& error) {
    const std::size_t colon = error.rfind(": ");
    std::string reason = colon == std::string::npos ? error : error.substr(colon + 2);
    if (reason.empty()) return "unknown error";
    if (reason[0] >= 'A' && reason[0] <= 'Z' && (reason.size() < 2 || !(reason[1] >= 'A' && reason[1] <= 'Z')))
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

// The class a received id decodes as, for log lines.
std::string MessageName(std::int32_t id) {
    const google::protobuf::Message* prototype = NetMessageTable::ReceivedPrototype(id);
    return prototype ? prototype->GetTypeName() : std::string("an unhandled message");
}
}  // namespace

NetworkManager::NetworkManager()
    : m_IP(NetworkConfig::MAIN_SERVER_IP), m_Port(NetworkConfig::MAIN_SERVER_PORT) {
    // The codec's tables are built up front, so the first notice of each kind costs no more
    // than the rest.
    NetCodec::Prepare();
}

NetworkManager::~NetworkManager() {
    if (m_Client) m_Client->Close();
    if (m_Connecting) m_Connecting->Close();
}

float NetworkManager::Now() const { return time_ ? time_() : engine::Time::time(); }

void NetworkManager::Init(const std::string& ip, int port, ServerType type) {
    Debugger::Log("set network ip:" + ip + " port:" + std::to_string(port) + " type:" + Vantrel::EnumName(type));
    m_IP = ip;
    m_Port = port;
    serverType = type;
    m_n32ConnectTimes = 0;
    canReconnect = true;
    m_RecvBuffer.Clear();
    m_FailedAttempts = 0;
}

std::string NetworkManager::ServerName() const {
    return std::string(RoleName(serverType)) + " at " + m_IP + ":" + std::to_string(m_Port);
}

void NetworkManager::ReportConnectFailure(const std::string& reason) {
    ++m_FailedAttempts;
    const float now = Now();
    // A refused server fails on every other step: one line a second says all there is.
    if (m_FailedAttempts > 1 && now - m_LastFailureLine < kFailureLineInterval) return;
    m_LastFailureLine = now;
    std::string line = "cannot connect to " + ServerName() + ": " + reason;
    if (m_FailedAttempts > 1) line += " (" + std::to_string(m_FailedAttempts) + " attempts)";
    if (canReconnect) line += "; retrying";
    engine::Log::Error(line);
}

void NetworkManager::CloseBroken(const std::string& reason) {
    std::string line = "lost the connection to " + ServerName() + ": " + reason;
    // A server that hangs up once it has answered a login that stops the chain is no fault.
    if (canReconnect)
        engine::Log::Error(line + "; reconnecting");
    else
        engine::Log::Info(line);
    Close();
}

void NetworkManager::Close() {
    if (!m_Client) return;
    // Taken out first, so a listener of the failure event that closes again finds nothing open.
    std::unique_ptr<engine::TcpClientSocket> client = std::move(m_Client);
    EventCenter::Broadcast(EGameEvent::eGameEvent_ConnectServerFail);
    client->Close();
    client.reset();
    m_StreamBroken = false;
    m_RecvBuffer.Clear();
    m_RecvOverCount = 0;
    m_ConnectOverCount = 0;
    mReceiveQueue.Clear();
}

void NetworkManager::OnConnectError() {
    engine::Log::Debug("OnConnectError begin");
    if (m_Connecting) m_Connecting->Close();
    m_Connecting.reset();
    if (m_Client) m_Client->Close();
    m_Client.reset();
    m_StreamBroken = false;
    m_RecvBuffer.Clear();
    m_RecvOverCount = 0;
    m_ConnectOverCount = 0;
    mReceiveQueue.Clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_ConnectServerFail);
    engine::Log::Debug("OnConnectError end");
}

void NetworkManager::Connect() {
    if (!canReconnect) return;
    if (m_Client || m_Connecting) throw std::logic_error("fuck, The socket is connecting, cannot connect again!");
    engine::Log::Debug("IClientSession Connect");
    m_Connecting = std::make_unique<engine::TcpClientSocket>();
    m_ConnectOverCount = 0;
    m_ConnectOverTime = Now() + kOverDelayTime;
    // Servers are reached by numeric address only: a name would need a lookup that stalls
    // the frame, again on every reconnection.
    in_addr numeric{};
    if (::inet_pton(AF_INET, m_IP.c_str(), &numeric) != 1) {
        ReportConnectFailure("not a numeric IP address: " + m_IP);
        OnConnectError();
        return;
    }
    if (!m_Connecting->BeginConnect(m_IP, m_Port)) {
        ReportConnectFailure(SocketReason(m_Connecting->LastError()));
        OnConnectError();
    }
}

void NetworkManager::SendMsg(google::protobuf::Message& pMsg, int n32MsgID) {
    if (!m_Client) return;
    NetCodec::EncodeFrame(n32MsgID, pMsg, mSendStream);
    if (!m_Client->WriteAll(mSendStream)) {
        CloseBroken("sending failed: " + SocketReason(m_Client->LastError()));
        return;
    }
    if (onMessageSent) onMessageSent(n32MsgID);
}

void NetworkManager::DispatchQueued() {
    std::int32_t id = 0;
    NetReceiveQueue::Body body;
    // A handler that closes the connection empties the queue, which ends the loop.
    while (mReceiveQueue.PopFront(id, body)) {
        try {
            if (controller_.HandleNetMsg) controller_.HandleNetMsg(body, id);
            mReceiveQueue.Recycle(std::move(body));
        } catch (const std::exception& e) {
            Debugger::LogError("Handle Error msgid: " + std::to_string(id) + " " + MessageName(id) + ": " + e.what());
        } catch (...) {
            Debugger::LogError("Handle Error msgid: " + std::to_string(id) + " " + MessageName(id) + ": unknown error");
        }
        if (onMessageDispatched) onMessageDispatched(id);
    }
}

void NetworkManager::StartRead() {
    m_RecvOverCount = 0;
    m_RecvOverTime = Now() + mRecvOverDelayTime;
}

void NetworkManager::PollRead() {
    if (m_RecvOverCount > kPollLimit && Now() > m_RecvOverTime) {
        engine::Log::Debug("recv data over 200, so close network.");
        CloseBroken("nothing received for 2 s");
        return;
    }
    ++m_RecvOverCount;
    const auto r = m_Client->PollRead(m_RecvBuffer.WritableTail());
    switch (r.kind) {
        case engine::TcpClientSocket::ReadResult::Pending: return;
        case engine::TcpClientSocket::ReadResult::Error:
            CloseBroken("receiving failed: " + SocketReason(m_Client->LastError()));
            return;
        case engine::TcpClientSocket::ReadResult::Closed:
            engine::Log::Debug("can't recv data now, so close network 2.");
            CloseBroken("the server closed the connection");
            return;
        case engine::TcpClientSocket::ReadResult::Data: break;
    }
    m_RecvBuffer.Commit(r.bytes);
    NetFrameBuffer::Malformed bad;
    const bool ok = m_RecvBuffer.Cut(
        [this](std::int32_t id, std::span<const std::uint8_t> b) { mReceiveQueue.Push(id, b); }, &bad);
    if (!ok) {
        // A length that can never be cut: nothing after it can be read. The frames cut before
        // it are still handed over on the next step, which then closes the connection.
        engine::Log::Debug("can't pause messagetype=" + std::to_string(bad.id) + "len=" + std::to_string(bad.length));
        m_StreamBroken = true;
        m_BrokenReason = "a frame of " + std::to_string(bad.length) + " bytes (message " + std::to_string(bad.id) +
                         ") does not fit the receive buffer";
        return;
    }
    StartRead();
}

void NetworkManager::OnConnected() {
    switch (serverType) {
        case ServerType::LoginServer:
            if (controller_.EmsgToLs_AskLogin) controller_.EmsgToLs_AskLogin();
            break;
        case ServerType::BalanceServer:
            if (controller_.BsOneClinetLogin) controller_.BsOneClinetLogin();
            break;
        case ServerType::GateServer:
            ++m_n32ConnectTimes;
            if (m_n32ConnectTimes == 1) {
                if (controller_.GameLogin) controller_.GameLogin();
            } else if (controller_.EmsgTocsAskReconnect) {
                controller_.EmsgTocsAskReconnect();
            }
            // The first message may have failed to go out and closed the connection again.
            if (m_Client) EventCenter::Broadcast(EGameEvent::eGameEvent_ConnectServerSuccess);
            break;
    }
}

void NetworkManager::Update(float /*fDeltaTime*/) {
    if (m_Client) {
        DispatchQueued();
        if (!m_Client) return;  // a handler closed it; the next step reconnects
        if (m_StreamBroken) {
            CloseBroken(m_BrokenReason);
            return;
        }
        PollRead();
        if (m_Client && !m_Client->Connected()) {
            engine::Log::Debug("client is close by system, so close it now.");
            CloseBroken("the connection broke");
        }
        return;
    }
    if (!m_Connecting) {
        Connect();
        return;
    }
    if (m_ConnectOverCount > kPollLimit && Now() > m_ConnectOverTime) {
        engine::Log::Debug("can't connect, so close network.");
        ReportConnectFailure("no answer within 2 s");
        OnConnectError();
        return;
    }
    ++m_ConnectOverCount;
    const auto state = m_Connecting->PollConnect();
    if (state == engine::TcpClientSocket::ConnectState::Pending) return;
    m_Client = std::move(m_Connecting);
    if (state != engine::TcpClientSocket::ConnectState::Connected) {
        ReportConnectFailure(SocketReason(m_Client->LastError()));
        OnConnectError();
        return;
    }
    if (m_FailedAttempts > 0) {
        engine::Log::Info("connected to " + ServerName() + " after " + std::to_string(m_FailedAttempts) +
                          " failed attempts");
        m_FailedAttempts = 0;
    }
    if (!m_Client->SetNoDelay(true) || !m_Client->SetSendTimeout(kSocketTimeoutMs) ||
        !m_Client->SetReceiveTimeout(kSocketTimeoutMs) || !m_Client->SetKeepAlive(true)) {
        CloseBroken(SocketReason(m_Client->LastError()));
        return;
    }
    m_RecvBuffer.Clear();
    StartRead();
    // A first message or a success listener that fails ends this connection, not the frame.
    try {
        OnConnected();
    } catch (const std::exception& e) {
        CloseBroken(std::string("the first message failed: ") + e.what());
    }
}

}  // namespace Vantrel::Network
