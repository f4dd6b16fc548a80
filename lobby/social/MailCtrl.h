#pragma once
// The mail controller: the server's mail notices become model changes, the player's
// actions in the mail window become requests.
#include <cstdint>

#include "GSToGC.pb.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class MailCtrl : public Vantrel::Singleton<MailCtrl> {
public:
    // Opens the mail window.
    void Enter();
    // Lists every short mail of the notice, sorts, and tells the lobby and the window.
    void AddMail(const GSToGC::NotifyMailList& msg);
    // Stores the full text of one mail.
    void UpdateMailInfo(const GSToGC::MailInfo& msg);
    void DelOrSortMailList(const GSToGC::DelAndSortMail& msg);
    // Removes the mail (ifDel) or marks it handled; the list is sorted either way.
    void DelOrSortMailList(std::int32_t mailId, bool ifDel, bool ifSort);
    // Asks for a mail's full text unless the model already has an answer for it.
    void GetMailContent(std::int32_t mailId);
    // Asks for a mail's attachment.
    void CloseOrGetMailGift(std::int32_t mailId);
};

}  // namespace Vantrel::Ctrl
