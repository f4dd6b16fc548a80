#pragma once
// A hero's battle record, held by the hero from its creation on. The battle hero list fills
// it for a hero that no account of the room carries yet.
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
