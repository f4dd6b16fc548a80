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

std::size_t MailModel::OrderedPrefix() const {
    bool inOld = false;
    for (std::size_t i = 0; i < mailList.size(); ++i) {
        const bool old = mailList[i].second->mailCurtState != EMailCurtState::eMailState_New;
        if (inOld && !old) return i;
        if (i > 0 && old == inOld && mailList[i - 1].first < mailList[i].first) return i;
        inOld = old;
    }
    return mailList.size();
}

bool MailModel::InOrder() const { return OrderedPrefix() == mailList.size(); }

void MailModel::SortMailList() {
    // Most changes leave the order as it was, and announced mails are appended to a list in
    // order: the part in order is found in one pass and left as it is, only the mails after
    // it are sorted, and each of their two parts is merged with its like ahead of it. That
    // leaves the list as a stable sort of the whole would.
    const auto head = mailList.begin() + static_cast<std::ptrdiff_t>(OrderedPrefix());
    if (head == mailList.end()) return;
    auto isNew = [](const Entry& e) { return e.second->mailCurtState == EMailCurtState::eMailState_New; };
    auto byIdDown = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    // A part already in order stays; one whose ids rise throughout (a server listing by id)
    // only needs turning round.
    auto sortPart = [&](std::vector<Entry>::iterator first, std::vector<Entry>::iterator last) {
        const auto notRising = [](const Entry& a, const Entry& b) { return a.first >= b.first; };
        if (std::is_sorted(first, last, byIdDown)) return;
        if (std::adjacent_find(first, last, notRising) == last) std::reverse(first, last);
        else std::stable_sort(first, last, byIdDown);
    };
    const auto headOld = std::partition_point(mailList.begin(), head, isNew);
    const auto tailOld = std::stable_partition(head, mailList.end(), isNew);
    sortPart(head, tailOld);
    sortPart(tailOld, mailList.end());
    // New of the head, old of the head, new of the rest, old of the rest: the new mails of
    // the rest move ahead of the old ones of the head, then each kind is merged.
    const auto oldStart = std::rotate(headOld, head, tailOld);
    std::inplace_merge(mailList.begin(), headOld, oldStart, byIdDown);
    std::inplace_merge(oldStart, oldStart + (head - headOld), mailList.end(), byIdDown);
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
    MailPtr mail;
    if (it == mailList.end()) {
        // The mail left the list before its text came: the window is told there is none, so
        // it drops the attachments it shows.
        engine::Log::Warning("no mail " + std::to_string(mailId) + " for its text");
        SortMailList();
    } else {
        mail = it->second;
        mail->mailContent = mailContent;
        mail->mailGift = mailGift;
        mail->mailSender = sender;
        mail->mailCreateTime = createtime;
        SetState(it, EMailCurtState::eMailState_Look);
    }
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
    // An unknown mail changes nothing, yet the list is told as after any answer to a take, so
    // the window rebuilds from what the model holds.
    if (it == mailList.end()) {
        engine::Log::Warning("no mail " + std::to_string(mailId) + " to remove or mark");
        SortMailList();
    } else if (ifDel) {
        // What is left of a list in order stays in order.
        mailList.erase(it);
        SortMailList();
    } else {
        SetState(it, EMailCurtState::eMailState_Del);
    }
    engine::Log::Debug("------222222222222-------------");
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMailList);
    engine::Log::Debug("------222222222222-------------");
}

}  // namespace Vantrel::Model
