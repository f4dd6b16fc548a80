/*
 * Resolves the two content folders: a persistent path that was set wins over the settings folder.
 */
#include "engine/Application.h"

#include "engine/Resources.h"
#include "engine/Settings.h"

namespace engine {

std::string Application::persistentDataPath() {
    return persistentDataPath_.empty() ? Settings::Directory() : persistentDataPath_;
}

std::string Application::streamingAssetsPath() { return Resources::Root(); }

}  // namespace engine
