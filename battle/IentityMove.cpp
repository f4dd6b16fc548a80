// Movement hooks of the Free, Run, ForceMove and AdMove states, and the move-speed change.
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"

namespace Vantrel::GameEntity {

void Ientity::OnEntityMoveSpeedChange(int) {}
void Ientity::OnExecuteMove() {}
void Ientity::OnExecuteForceMove() {}
void Ientity::OnEnterFree() {}
void Ientity::OnExecuteFree() {}

void Iplayer::OnEntityMoveSpeedChange(int value) { Ientity::OnEntityMoveSpeedChange(value); }
void Iplayer::OnEnterIdle() {}
void Iplayer::OnExecuteMove() {}
void Iplayer::OnExecuteFree() {}
void Iplayer::OnCameraUpdatePosition() {}
void Iplayer::TurnAngle() {}

void Iselfplayer::OnEnterMove() {}
void Iselfplayer::OnExecuteForceMove() {}
void Iselfplayer::OnExecuteEntityAdMove() {}
void Iselfplayer::OnEnterFree() { Iplayer::OnEnterFree(); }

}  // namespace Vantrel::GameEntity
