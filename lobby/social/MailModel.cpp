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

void MailModel::SortMailList() {
    auto isNew = [](const Entry& e) { return e.second->mailCurtState == EMailCurtState::eMailState_New; };
    auto byIdDown = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    auto firstOld = std::stable_partition(mailList.begin(), mailList.end(), isNew);
    std::stable_sort(mailList.begin(), firstOld, byIdDown);
    std::stable_sort(firstOld, mailList.end(), byIdDown);
}

std::shared_ptr<MailData> MailModel::Find(std::int32_t mailId) const {
    for (const auto& [id, mail] : mailList)
        if (id == mailId) return mail;
    return nullptr;
}

void MailModel::UpdateMailInfo(std::int32_t mailId, const std::string& mailContent, const std::string& mailGift,
                               const std::string& sender, const std::string& createtime) {
    MailPtr mail = Find(mailId);
    if (mail) {
        mail->mailContent = mailContent;
        mail->mailGift = mailGift;
        mail->mailSender = sender;
        mail->mailCreateTime = createtime;
        mail->mailCurtState = EMailCurtState::eMailState_Look;
    } else {
        // The mail left the list before its text came: the window is told there is none, so
        // it drops the attachments it shows.
        engine::Log::Warning("no mail " + std::to_string(mailId) + " for its text");
    }
    SortMailList();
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
    auto it = std::find_if(mailList.begin(), mailList.end(), [&](const Entry& e) { return e.first == mailId; });
    // An unknown mail changes nothing, yet the list is told as after any answer to a take, so
    // the window rebuilds from what the model holds.
    if (it == mailList.end())
        engine::Log::Warning("no mail " + std::to_string(mailId) + " to remove or mark");
    else if (ifDel)
        mailList.erase(it);
    else
        it->second->mailCurtState = EMailCurtState::eMailState_Del;
    SortMailList();
    engine::Log::Debug("------222222222222-------------");
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMailList);
    engine::Log::Debug("------222222222222-------------");
}

}  // namespace Vantrel::Model
