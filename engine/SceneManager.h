#pragma once
// Scene loading. A scene is a resource file "Scenes/<name>.scene" listing its top-level
// objects. Loading replaces every top-level object not kept across loads.
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

struct Scene {
    std::string name;
};

class SceneManager {
public:
    // Inside a frame the load happens at the end of that frame; outside, at once.
    static void LoadScene(const std::string& nameOrPath);
    // Completes on a later frame.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& nameOrPath);
    static Scene GetActiveScene();
};

}  // namespace engine
