#pragma once
// Instantiates UI layouts under a parent: either as the one cached instance of a path (window
// layouts, overlays, guide marks), or as uncached list items; and destroys them again by
// path, by instance or by parent. An entry whose instance was destroyed by other means stays
// until its path is loaded again.
#include <string>

#include "core/Dictionary.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class LoadUiResource {
public:
    // The cached instance of the layout at `path`, made under `parent` on first use (an
    // existing one is returned as it is, under whatever parent it has). Null, after the
    // error line "load unit failed" + path, when the layout does not load.
    static engine::GameObject* LoadRes(engine::Transform* parent, const std::string& path);
    // A new, uncached instance under `parent`.
    static engine::GameObject* AddChildObject(engine::Transform* parent, const std::string& path);
    // Destroys the cached instance of `path` at once and forgets it.
    static void DestroyLoad(const std::string& path);
    // Destroys a cached instance given by itself and forgets its path.
    static void DestroyLoad(engine::GameObject* obj);
    // Destroys every child of `transform` at once.
    static void ClearAllChild(engine::Transform* transform);
    // Destroys at once every direct child of `transform` named `name`.
    static void ClearOneChild(engine::Transform* transform, const std::string& name);

    // Layout path -> the instance made for it.
    static inline Vantrel::Dictionary<std::string, engine::Ref<engine::GameObject>> LoadResDic;

private:
    static engine::GameObject* Create(engine::Transform* parent, const std::string& path);
};
