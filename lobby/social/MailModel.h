#pragma once
// The account's mail: the short form of every mail the server announced and, once asked
// for, each mail's full text. Mails arrive and leave only through the server's notices.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace Vantrel::GameEntity {

// The wire enum of the same name has the same values.
enum class EMailCurtState : int {
    eMailState_None = 0,
    eMailState_New = 1,
    eMailState_LookedButNotGotGift = 2,
    eMailState_Look = 3,
    eMailState_Del = 4,
};

class MailData {
public:
    std::int32_t MailId = 0;
    std::string mailTitle;
    std::optional<std::string> mailContent;  // none until the full mail arrived
    std::string mailGift;                    // "kind,goods id,count|..."
    std::string mailSender;
    std::string mailCreateTime;  // shown as sent
    std::int32_t mailType = 0;
    EMailCurtState mailCurtState = EMailCurtState::eMailState_None;
};

}  // namespace Vantrel::GameEntity

namespace Vantrel::Model {

class MailModel : public Vantrel::Singleton<MailModel> {
public:
    using Entry = std::pair<std::int32_t, std::shared_ptr<GameEntity::MailData>>;

    // Appends a new mail; an id the server announces twice is listed twice.
    void AddMailData(std::int32_t mailType, std::int32_t mailId, const std::string& mailTitle,
                     GameEntity::EMailCurtState curtState);
    // New mails first, each part by id, highest first (a list already so is left as it is).
    void SortMailList();
    // The first mail with the id takes the texts and is looked at; eGameEvent_UpdateMailInfo
    // tells the window (with no mail when the id is not listed).
    void UpdateMailInfo(std::int32_t mailId, const std::string& mailContent, const std::string& mailGift,
                        const std::string& sender, const std::string& createtime);
    // True when nothing needs to be asked: the body is here (and was announced) or the mail
    // is gone (announced as none). False when the body must be asked for.
    bool CheckMailContentByMailId(std::int32_t mailId);
    // The first mail with the id leaves the list (ifDel) or is marked handled; the list is
    // then sorted and eGameEvent_UpdateMailList told, also when no mail has the id.
    void ResetMailList(std::int32_t mailId, bool ifDel);
    void Clear() { mailList.clear(); }

    // The first mail with the id, or null.
    std::shared_ptr<GameEntity::MailData> Find(std::int32_t mailId) const;

    std::vector<Entry> mailList;

private:
    // The list is as SortMailList leaves it: new mails first, each part by id, highest first.
    bool InOrder() const;
    // How many mails from the start are in that order.
    std::size_t OrderedPrefix() const;
    std::vector<Entry>::iterator FindEntry(std::int32_t mailId);
    // Gives the mail its new state and keeps the list sorted, in one pass.
    void SetState(std::vector<Entry>::iterator it, GameEntity::EMailCurtState state);
};

}  // namespace Vantrel::Model
