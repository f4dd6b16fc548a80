#pragma once
// The mail controller: what the server sends about mail goes through it into the model.
#include "GSToGC.pb.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class MailCtrl : public Vantrel::Singleton<MailCtrl> {
public:
    // Opens the mail window.
    void Enter();
    // Adds every short mail of the list, sorts the list and tells the mail windows.
    void AddMail(const GSToGC::NotifyMailList& pMsg);
    // Stores the body, gift, sender and creation time of one mail.
    void UpdateMailInfo(const GSToGC::MailInfo& pMsg);
    void DelOrSortMailList(const GSToGC::DelAndSortMail& pMsg);
    // Drops the mail when ifDel; sorts the list when ifSort.
    void DelOrSortMailList(int mailId, bool ifDel, bool ifSort);
};

}  // namespace Vantrel::Ctrl
