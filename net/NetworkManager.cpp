#include "net/NetworkManager.h"

#include <arpa/inet.h>

#include <google/protobuf/message.h>

#include <stdexcept>
#include <utility>

#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Time.h"
#include "net/NetCodec.h"
#include "net/NetworkConfig.h"

namespace Vantrel::Network {

VANTREL_DEFINE_ENUM_NAMES(NetworkManager::ServerType, VANTREL_SERVERTYPE_LIST)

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
    Debugger::Log("OnConnectError begin");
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
    Debugger::Log("OnConnectError end");
}

void NetworkManager::Connect() {
    if (!canReconnect) return;
    if (m_Client || m_Connecting) throw std::logic_error("fuck, The socket is connecting, cannot connect again!");
    Debugger::Log("IClientSession Connect");
    m_Connecting = std::make_unique<engine::TcpClientSocket>();
    m_ConnectOverCount = 0;
    m_ConnectOverTime = Now() + kOverDelayTime;
    // Servers are reached by numeric address only: a name would need a lookup that stalls
    // the frame, again on every reconnection.
    in_addr numeric{};
    if (::inet_pton(AF_INET, m_IP.c_str(), &numeric) != 1) {
        Debugger::LogError("not a numeric IP address: " + m_IP);
        OnConnectError();
        return;
    }
    if (!m_Connecting->BeginConnect(m_IP, m_Port)) {
        Debugger::LogError(m_Connecting->LastError());
        OnConnectError();
    }
}

void NetworkManager::SendMsg(google::protobuf::Message& pMsg, int n32MsgID) {
    if (!m_Client) return;
    NetCodec::EncodeFrame(n32MsgID, pMsg, mSendStream);
    if (!m_Client->WriteAll(mSendStream)) {
        Debugger::LogError(m_Client->LastError());
        Close();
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
        } catch (...) {
            Debugger::LogError("Handle Error msgid: " + std::to_string(id));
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
        Debugger::LogError("recv data over 200, so close network.");
        Close();
        return;
    }
    ++m_RecvOverCount;
    const auto r = m_Client->PollRead(m_RecvBuffer.WritableTail());
    switch (r.kind) {
        case engine::TcpClientSocket::ReadResult::Pending: return;
        case engine::TcpClientSocket::ReadResult::Error:
            Debugger::LogError(m_Client->LastError());
            Close();
            return;
        case engine::TcpClientSocket::ReadResult::Closed:
            Debugger::LogError("can't recv data now, so close network 2.");
            Close();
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
        Debugger::LogError("can't pause messagetype=" + std::to_string(bad.id) + "len=" + std::to_string(bad.length));
        m_StreamBroken = true;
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
            Close();
            return;
        }
        PollRead();
        if (m_Client && !m_Client->Connected()) {
            Debugger::LogError("client is close by system, so close it now.");
            Close();
        }
        return;
    }
    if (!m_Connecting) {
        Connect();
        return;
    }
    if (m_ConnectOverCount > kPollLimit && Now() > m_ConnectOverTime) {
        Debugger::LogError("can't connect, so close network.");
        OnConnectError();
        return;
    }
    ++m_ConnectOverCount;
    const auto state = m_Connecting->PollConnect();
    if (state == engine::TcpClientSocket::ConnectState::Pending) return;
    m_Client = std::move(m_Connecting);
    if (state != engine::TcpClientSocket::ConnectState::Connected) {
        OnConnectError();
        return;
    }
    if (!m_Client->SetNoDelay(true) || !m_Client->SetSendTimeout(kSocketTimeoutMs) ||
        !m_Client->SetReceiveTimeout(kSocketTimeoutMs) || !m_Client->SetKeepAlive(true)) {
        Debugger::LogError(m_Client->LastError());
        Close();
        return;
    }
    m_RecvBuffer.Clear();
    StartRead();
    // A first message or a success listener that fails ends this connection, not the frame.
    try {
        OnConnected();
    } catch (const std::exception& e) {
        Debugger::LogError(e.what());
        Close();
    }
}

}  // namespace Vantrel::Network
