/*
 * Carries mail between the network and MailModel. Incoming lists, contents and deletions are
 * written into the model, and a new list is also announced by events. Outgoing requests ask for a
 * mail's content or its gift, and the content request is skipped when the model already has it.
 */
#include "lobby/social/MailCtrl.h"

#include <string>

#include "GCToCS.pb.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "lobby/social/MailModel.h"
#include "net/NetworkManager.h"

namespace Vantrel::Ctrl {

using GameEntity::EMailCurtState;
using Model::MailModel;

namespace {

// A state the client does not know is kept as none rather than as a number no code expects.
EMailCurtState StateOf(int wire) {
    // Negative numbers and those above eMailState_Del become none, so -1 gives eMailState_None.
    // The test relies on eMailState_Del being the highest state: one added after it would be
    // turned into none as well.
    return wire >= 0 && wire <= static_cast<int>(EMailCurtState::eMailState_Del) ? static_cast<EMailCurtState>(wire)
                                                                                  : EMailCurtState::eMailState_None;
}

}  // namespace

void MailCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_MailEnter); }

void MailCtrl::AddMail(const GSToGC::NotifyMailList& msg) {
    auto& model = MailModel::Instance();
    for (const GSToGC::ShortMail& m : msg.maillist())
        model.AddMailData(m.mailtype(), m.mailid(), m.mailtitle(), StateOf(m.mailstate()));
    // Sorted once after the whole batch is in and before either event, so listeners that read the
    // model find the full list in order. Both events go out even when the message holds no mail.
    model.SortMailList();
    EventCenter::Broadcast(EGameEvent::eGameEvent_AddNewMailReq);
    engine::Log::Debug("=====11111111111========");
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMailList);
    engine::Log::Debug("=====11111111111========");
}

void MailCtrl::UpdateMailInfo(const GSToGC::MailInfo& msg) {
    MailModel::Instance().UpdateMailInfo(msg.mailid(), msg.mailcontent(), msg.mailgift(), msg.sender(),
                                         msg.createtime());
}

void MailCtrl::DelOrSortMailList(const GSToGC::DelAndSortMail& msg) {
    DelOrSortMailList(msg.mailid(), msg.mailiddel(), msg.sort());
}

void MailCtrl::DelOrSortMailList(std::int32_t mailId, bool ifDel, bool /*ifSort*/) {
    MailModel::Instance().ResetMailList(mailId, ifDel);
}

void MailCtrl::GetMailContent(std::int32_t mailId) {
    // Mail ids start at 1 here; zero and negative ids are logged and never reach the model or the
    // server.
    if (mailId <= 0) {
        engine::Log::Warning("mailId < 1");
        return;
    }
    // Content already held means no request, so opening the same mail again costs no traffic.
    if (MailModel::Instance().CheckMailContentByMailId(mailId)) return;
    GCToCS::AskMailInfo ask;
    ask.set_mailid(mailId);
    Network::NetworkManager::Instance().SendMsg(ask, ask.msgnum());
    engine::Log::Debug("AskMailInfo:" + std::to_string(mailId));
}

// Only sends the request; the mail's entry in the model is left as it is.
void MailCtrl::CloseOrGetMailGift(std::int32_t mailId) {
    engine::Log::Debug("CloseOrGetMailGift:" + std::to_string(mailId));
    GCToCS::AskGetMailGift ask;
    ask.set_mailid(mailId);
    Network::NetworkManager::Instance().SendMsg(ask, ask.msgnum());
}

}  // namespace Vantrel::Ctrl
