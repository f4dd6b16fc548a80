#pragma once
// Instantiates UI layouts under a parent: as the one cached instance of a path (window
// layouts, overlays) or as uncached list items, and destroys them again by path, by
// instance or by parent. An entry whose instance was destroyed elsewhere stays until the
// path is loaded again.
#include <string>

#include "core/Dictionary.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LoadUiResource {
public:
    // The cached instance of `path` (made under `parent` on first use), or null after
    // logging "load unit failed" + path.
    static engine::GameObject* LoadRes(engine::Transform* parent, const std::string& path);
    // A new, uncached instance under `parent`, or null.
    static engine::GameObject* AddChildObject(engine::Transform* parent, const std::string& path);
    static void DestroyLoad(const std::string& path);
    static void DestroyLoad(engine::GameObject* obj);
    static void ClearAllChild(engine::Transform* transform);
    static void ClearOneChild(engine::Transform* transform, const std::string& name);

    static Vantrel::Dictionary<std::string, engine::Ref<engine::GameObject>>& LoadResDic();
};
