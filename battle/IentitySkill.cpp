// Skill stages, death and rebirth hooks, knock-ups and the soul effects of heroes.
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"

namespace Vantrel::GameEntity {

void Ientity::OnReborn() { DoReborn(); }
void Ientity::DoReborn() {}
void Ientity::OnEnterRelive() {}
void Ientity::OnExitRelive() {}
void Ientity::OnEntityReleaseSkill() {}
void Ientity::OnEntityLeadingSkill() {}
void Ientity::OnEntityLastingSkill() {}
void Ientity::OnEnterDead() {}
void Ientity::DoEntityDead() {}
void Ientity::OnEnterSing() {}
void Ientity::OnExitSing() {}
void Ientity::OnBeatFly(std::uint32_t, const std::string&, float, float, float, float, float, std::int32_t) {}
void Ientity::BeatFlyFallDown(std::uint32_t) {}

void Iplayer::DoReborn() {}
void Iplayer::DoEntityDead() {}
void Iplayer::SetAbsorbEffect(std::int32_t, bool) {}

void Iselfplayer::OnReborn() { DoReborn(); }
void Iselfplayer::OnEntityReleaseSkill() {}
void Iselfplayer::OnEnterDead() {}
void Iselfplayer::OnExecuteDead() {}
void Iselfplayer::OnEnterSing() {}
void Iselfplayer::OnExitSing() {}

}  // namespace Vantrel::GameEntity
