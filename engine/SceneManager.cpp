/*
 * Thin front to the Runtime singleton: plain loads and the active scene's name pass straight
 * through, while an asynchronous load is registered there and shared with the caller.
 */
#include "engine/SceneManager.h"

#include "engine/Runtime.h"

namespace engine {

void SceneManager::LoadScene(const std::string& nameOrPath) { Runtime::Get().RequestSceneLoad(nameOrPath); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath) {
    auto op = std::make_shared<SceneLoadOperation>(nameOrPath);
    Runtime::Get().AddAsyncOperation(op);
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene{Runtime::Get().activeSceneName()}; }

}  // namespace engine
