/*
 * Creates the one manager on first use and never deletes it.
 */
#include "hud/MsgInfoManager.h"

namespace Vantrel {

MsgInfoManager& MsgInfoManager::Instance() {
    static MsgInfoManager* instance = new MsgInfoManager();
    return *instance;
}

}  // namespace Vantrel
