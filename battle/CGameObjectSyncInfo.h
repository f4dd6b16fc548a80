#pragma once
// The last movement state the scene server reported for one entity. The state handlers
// write it; the entity's states read it every frame to project where the server has the
// entity now.
#include "engine/Math.h"

namespace Wuxo::Zorv::GameData {

class CGameObjectSyncInfo {
public:
    float fServerSpeed = 0;              // units per second
    engine::Vector3 sServerBeginPos;     // where the current server movement began
    engine::Vector3 sServerSyncPos;      // the projected (or last reported) server position
    engine::Vector3 sServerDir;          // direction of the current server movement
    engine::Vector3 sLocalSyncDir;       // direction the model is steered along
    float fLastSyncSecond = 0;           // real time of the last synchronisation / steering step
    float fBeginTime = 0;                // real time at which the current movement began
    float fDistMoved = 0;                // kept for inspection; nothing writes it
    float fForceMoveSpeed = 0;           // units per second of a forced move
};

}  // namespace Wuxo::Zorv::GameData
