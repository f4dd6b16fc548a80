#pragma once
// The fury gauge of a hero.
namespace GameDefine {

enum class EFuryState { eFuryNullState = 0, eFuryFullState = 1, eFuryRunState = 2 };

}  // namespace GameDefine
