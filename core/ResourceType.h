#pragma once
// Kinds of resource the loader is asked for, and kinds of queued request.

namespace Vantrel::Resource {

enum class ResourceType {
    ASSET = 0,       // any asset, text assets and sounds included
    PREFAB = 1,      // an object template to instantiate
    LEVELASSET = 2,
    LEVEL = 3,       // a scene, or an asset loaded for a scene
};

enum class RequestType {
    LOAD = 0,
    UNLOAD = 1,
    LOADLEVEL = 2,
    UNLOADLEVEL = 3,
};

}  // namespace Vantrel::Resource
