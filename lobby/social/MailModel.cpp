#include "lobby/social/MailModel.h"

#include <algorithm>

#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"

namespace Vantrel::Model {

using GameEntity::EMailCurtState;
using GameEntity::MailData;

namespace {

using MailPtr = std::shared_ptr<MailData>;

void AnnounceMail(const MailPtr& mail) {
    EventCenter::Broadcast<MailPtr>(EGameEvent::eGameEvent_UpdateMailInfo, mail);
}

}  // namespace

void MailModel::AddMailData(std::int32_t mailType, std::int32_t mailId, const std::string& mailTitle,
                            EMailCurtState curtState) {
    auto mail = std::make_shared<MailData>();
    mail->MailId = mailId;
    mail->mailType = mailType;
    mail->mailTitle = mailTitle;
    mail->mailCurtState = curtState;
    mailList.emplace_back(mailId, std::move(mail));
}

bool MailModel::InOrder() const {
    bool inOld = false;
    for (std::size_t i = 0; i < mailList.size(); ++i) {
        const bool old = mailList[i].second->mailCurtState != EMailCurtState::eMailState_New;
        if (inOld && !old) return false;
        if (i > 0 && old == inOld && mailList[i - 1].first < mailList[i].first) return false;
        inOld = old;
    }
    return true;
}

void MailModel::SortMailList() {
    // Most changes leave the order as it was: that is checked in one pass, and only a list out
    // of order is sorted.
    if (InOrder()) return;
    auto isNew = [](const Entry& e) { return e.second->mailCurtState == EMailCurtState::eMailState_New; };
    auto byIdDown = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    auto firstOld = std::stable_partition(mailList.begin(), mailList.end(), isNew);
    std::stable_sort(mailList.begin(), firstOld, byIdDown);
    std::stable_sort(firstOld, mailList.end(), byIdDown);
}

void MailModel::SetState(std::vector<Entry>::iterator it, EMailCurtState state) {
    const bool wasNew = it->second->mailCurtState == EMailCurtState::eMailState_New;
    const bool ordered = wasNew && state != EMailCurtState::eMailState_New && InOrder();
    it->second->mailCurtState = state;
    if (!ordered) {
        SortMailList();
        return;
    }
    // A new mail turned old, in a list in order: it moves to where the sort would put it,
    // among the old mails by id and ahead of those with its id (it stood before them).
    auto isNew = [](const Entry& e) { return e.second->mailCurtState == EMailCurtState::eMailState_New; };
    const auto firstOld = std::partition_point(it + 1, mailList.end(), isNew);
    const auto to = std::lower_bound(firstOld, mailList.end(), it->first,
                                     [](const Entry& e, std::int32_t id) { return e.first > id; });
    std::rotate(it, it + 1, to);
}

std::vector<MailModel::Entry>::iterator MailModel::FindEntry(std::int32_t mailId) {
    return std::find_if(mailList.begin(), mailList.end(), [&](const Entry& e) { return e.first == mailId; });
}

std::shared_ptr<MailData> MailModel::Find(std::int32_t mailId) const {
    const auto it =
        std::find_if(mailList.begin(), mailList.end(), [&](const Entry& e) { return e.first == mailId; });
    return it == mailList.end() ? nullptr : it->second;
}

void MailModel::UpdateMailInfo(std::int32_t mailId, const std::string& mailContent, const std::string& mailGift,
                               const std::string& sender, const std::string& createtime) {
    const auto it = FindEntry(mailId);
    // A text for a mail no longer listed changes nothing, not even what the window shows.
    if (it == mailList.end()) {
        engine::Log::Warning("no mail " + std::to_string(mailId) + " for its text");
        return;
    }
    MailPtr mail = it->second;
    mail->mailContent = mailContent;
    mail->mailGift = mailGift;
    mail->mailSender = sender;
    mail->mailCreateTime = createtime;
    SetState(it, EMailCurtState::eMailState_Look);
    AnnounceMail(mail);
}

bool MailModel::CheckMailContentByMailId(std::int32_t mailId) {
    if (mailList.empty()) return false;
    MailPtr mail = Find(mailId);
    if (!mail) {
        AnnounceMail(nullptr);
        return true;
    }
    if (!mail->mailContent) return false;
    AnnounceMail(mail);
    return true;
}

void MailModel::ResetMailList(std::int32_t mailId, bool ifDel) {
    const auto it = FindEntry(mailId);
    if (it == mailList.end()) {
        engine::Log::Warning("no mail " + std::to_string(mailId) + " to remove or mark");
        return;
    }
    if (ifDel) {
        // What is left of a list in order stays in order.
        mailList.erase(it);
        SortMailList();
    } else {
        SetState(it, EMailCurtState::eMailState_Del);
    }
    Debugger::Log("------222222222222-------------");
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMailList);
    Debugger::Log("------222222222222-------------");
}

}  // namespace Vantrel::Model
