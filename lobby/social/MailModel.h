#pragma once
// The account's mail: short entries of the mail list and, once asked for, each mail's body.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Vantrel::GameEntity {

class MailData {
public:
    int mailId = 0;
    int mailType = 0;
    std::string mailTitle;
    int mailCurtState = 0;
    std::string mailContent;
    std::string mailGift;
    std::string mailSender;
    std::string mailCreateTime;
};

}  // namespace Vantrel::GameEntity

namespace Vantrel::Model {

class MailModel : public Vantrel::Singleton<MailModel> {
public:
    GameEntity::MailData* Find(int mailId);
    void Clear() { mailList.clear(); }

    std::vector<GameEntity::MailData> mailList;
};

}  // namespace Vantrel::Model
