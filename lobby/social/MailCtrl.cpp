#include "lobby/social/MailCtrl.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "lobby/social/MailModel.h"

namespace Vantrel::Model {

GameEntity::MailData* MailModel::Find(int mailId) {
    for (auto& m : mailList)
        if (m.mailId == mailId) return &m;
    return nullptr;
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void MailCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_MailEnter); }

namespace {
// Unread mail first, then the newest (highest id) first.
void SortMail() {
    auto& list = Model::MailModel::Instance().mailList;
    std::stable_sort(list.begin(), list.end(), [](const GameEntity::MailData& a, const GameEntity::MailData& b) {
        if (a.mailCurtState != b.mailCurtState) return a.mailCurtState < b.mailCurtState;
        return a.mailId > b.mailId;
    });
}
}  // namespace

void MailCtrl::AddMail(const GSToGC::NotifyMailList& pMsg) {
    auto& model = Model::MailModel::Instance();
    for (const GSToGC::ShortMail& m : pMsg.maillist()) {
        GameEntity::MailData* d = model.Find(m.mailid());
        if (!d) {
            model.mailList.emplace_back();
            d = &model.mailList.back();
            d->mailId = m.mailid();
        }
        d->mailType = m.mailtype();
        d->mailTitle = m.mailtitle();
        d->mailCurtState = m.mailstate();
    }
    SortMail();
    EventCenter::Broadcast(EGameEvent::eGameEvent_AddNewMailReq);
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMailList);
}

void MailCtrl::UpdateMailInfo(const GSToGC::MailInfo& pMsg) {
    GameEntity::MailData* d = Model::MailModel::Instance().Find(pMsg.mailid());
    if (!d) return;
    d->mailContent = pMsg.mailcontent();
    d->mailGift = pMsg.mailgift();
    d->mailSender = pMsg.sender();
    d->mailCreateTime = pMsg.createtime();
}

void MailCtrl::DelOrSortMailList(const GSToGC::DelAndSortMail& pMsg) {
    DelOrSortMailList(pMsg.mailid(), pMsg.mailiddel(), pMsg.sort());
}

void MailCtrl::DelOrSortMailList(int mailId, bool ifDel, bool ifSort) {
    auto& list = Model::MailModel::Instance().mailList;
    if (ifDel)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const GameEntity::MailData& m) { return m.mailId == mailId; }),
                   list.end());
    if (ifSort) SortMail();
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMailList);
}

}  // namespace Vantrel::Ctrl
