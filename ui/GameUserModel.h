#pragma once
// The logged-in account.
#include <cstdint>

#include "core/Singleton.h"

namespace Vantrel::Model {

class GameUserModel : public Vantrel::Singleton<GameUserModel> {
public:
    // The server's clock minus the client's, milliseconds.
    std::int64_t STCTimeDiff = 0;
    // The map of the current room or battle.
    std::uint32_t GameMapID = 0;
};

}  // namespace Vantrel::Model
