#include "net/CGLCtrl_GameLogic.h"
#include "GSToGC.pb.h"

#include <cmath>

#include "core/CTools.h"
#include "engine/Application.h"
#include "net/NetworkManager.h"

using Vantrel::Network::NetworkManager;

void CGLCtrl_GameLogic::Start() {
    engine::Application::setTargetFrameRate(200);
    if (InstanceIfAny() != this) return;
    // The network manager hands this controller every received message and asks it for
    // the first message of each new connection.
    NetworkManager::Controller c;
    c.HandleNetMsg = [this](std::span<const std::uint8_t> body, std::int32_t id) { HandleNetMsg(body, id); };
    c.EmsgToLs_AskLogin = [this] { EmsgToLs_AskLogin(); };
    c.BsOneClinetLogin = [this] { BsOneClinetLogin(); };
    c.GameLogin = [this] { GameLogin(); };
    c.EmsgTocsAskReconnect = [this] { EmsgTocsAskReconnect(); };
    NetworkManager::Instance().SetController(std::move(c));
}

void CGLCtrl_GameLogic::OnDestroy() {
    // The manager outlives the controller: it must not call into a destroyed one.
    if (InstanceIfAny() == this || InstanceIfAny() == nullptr) NetworkManager::Instance().SetController({});
}

std::int64_t CGLCtrl_GameLogic::GetNowTime() { return Vantrel::CTools::GetClientUTCMillisec(); }

GCToSS::Dir CGLCtrl_GameLogic::ConvertVector3ToDir(const engine::Vector3& vector) {
    GCToSS::Dir dir;
    dir.set_x(vector.x);
    dir.set_z(vector.z);
    dir.set_angle(static_cast<float>(std::atan2(static_cast<double>(vector.z), static_cast<double>(vector.x))));
    return dir;
}

engine::Vector3 CGLCtrl_GameLogic::ConvertPosToVector3(const GSToGC::Pos* pos) {
    if (!pos) return engine::Vector3::zero();
    return engine::Vector3(static_cast<float>(pos->x()) / 100.0f, g_MapHeight, static_cast<float>(pos->z()) / 100.0f);
}

engine::Vector3 CGLCtrl_GameLogic::ConvertDirToVector3(const GSToGC::Dir* dir) {
    if (!dir) throw AbsentRecordError("direction");
    // The angle in single precision, its sine and cosine in double, then narrowed: a sine and
    // cosine in single precision would differ in the last bit for some angles.
    const float angle = static_cast<float>(dir->angle()) / 10000.0f;
    const double a = angle;
    return engine::Vector3(static_cast<float>(std::cos(a)), 0.0f, static_cast<float>(std::sin(a)));
}
