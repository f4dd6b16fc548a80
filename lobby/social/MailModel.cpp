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
    // order: the part in order is found in one pass and left as it is; only the mails after it
    // are sorted, by a key of their own rather than by moving them about, and the two parts
    // are merged, as a stable sort of the whole list would leave them.
    const std::size_t head = OrderedPrefix();
    const std::size_t size = mailList.size();
    if (head == size) return;
    struct Key {
        bool old;
        std::int32_t id;
        std::size_t at;  // the place in the list: equal mails keep their order
    };
    auto keyAt = [this](std::size_t i) {
        return Key{mailList[i].second->mailCurtState != EMailCurtState::eMailState_New, mailList[i].first, i};
    };
    auto before = [](const Key& a, const Key& b) {
        if (a.old != b.old) return !a.old;
        if (a.id != b.id) return a.id > b.id;
        return a.at < b.at;
    };
    std::vector<Key> rest;
    rest.reserve(size - head);
    for (std::size_t i = head; i < size; ++i) rest.push_back(keyAt(i));
    std::sort(rest.begin(), rest.end(), before);
    std::vector<Entry> sorted;
    sorted.reserve(size);
    std::size_t h = 0;
    for (const Key& k : rest) {
        while (h < head && before(keyAt(h), k)) sorted.push_back(std::move(mailList[h++]));
        sorted.push_back(std::move(mailList[k.at]));
    }
    while (h < head) sorted.push_back(std::move(mailList[h++]));
    mailList = std::move(sorted);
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
