#pragma once
// Per-hero battle numbers kept with each hero record for the spectator panels; the battle
// hero list fills them for heroes it has to create.
#include <cstdint>

namespace Vantrel::GameData {

class PlayerBattleData {
public:
    std::uint32_t HeadId = 0;
    std::uint32_t Level = 0;
    std::uint32_t Hp = 0;
    std::uint32_t Mp = 0;
};

}  // namespace Vantrel::GameData
