// The receive side: a received id's row of the table of received messages decodes the body
// and runs its handler. The handlers of the next-frame notices are routines: their first
// step runs inside this call.
#include <string>

#include "GSToGC.pb.h"
#include "core/Debugger.h"
#include "core/PressGuard.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetMessageTable.h"
#include "net/RequestAnswers.h"

namespace {

// The dispatch's rare lines, out of line: the usual message runs without their strings.
[[gnu::cold, gnu::noinline]] void WarnMailInfo(const char* name) {
    engine::Log::Warning(std::string("eMsgToGCFromGS_NotifyMailInfo:") + name);
}

[[gnu::cold, gnu::noinline]] void ReportUnbound(std::int32_t id, const char* name) {
    Debugger::LogError("msgid " + std::to_string(id) + " " + name + ": no handler");
}

}  // namespace

void CGLCtrl_GameLogic::HandleNetMsg(Stream stream, std::int32_t n32ProtocalID) {
    // A press waiting for this message may send again; the look-up only runs while one waits.
    if (Vantrel::PressGuard::Waiting()) Vantrel::Network::RequestAnswers::Received(n32ProtocalID);
    Vantrel::Network::ReceivedRow* row = Vantrel::Network::NetMessageTable::Find(n32ProtocalID);
    // Not a message the client handles: dropped unread.
    if (!row) return;
    if (n32ProtocalID == GSToGC::eMsgToGCFromGS_NotifyMailInfo) WarnMailInfo(row->name);
    if (!row->run) {
        // The handlers were never bound: a program that dispatches without the game's wiring.
        if (!row->unboundReported) {
            row->unboundReported = true;
            ReportUnbound(n32ProtocalID, row->name);
        }
        return;
    }
    row->run(*this, n32ProtocalID, stream);
}
