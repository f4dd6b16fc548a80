#pragma once
// The two currencies of the account, as goods offers and purchase requests name them.

namespace GameDefine {

enum class ConsumeType : int { TypeGold = 1, TypeDiamond = 2 };

}  // namespace GameDefine
