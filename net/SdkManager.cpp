/*
 * Remembers the build's channel and, for a real channel, instantiates the bridge layout that
 * serves it. The path runs from the recorded channel through the asset loader to a new scene
 * object.
 */
#include "net/SdkManager.h"

#include "core/Debugger.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

// The enum and its printable names come from one list, so they cannot drift apart.
VANTREL_DEFINE_ENUM_NAMES(SdkManager::EPlatform, VANTREL_EPLATFORM_LIST)

void SdkManager::CreateSdkPrefab(EPlatform type) {
    engine::Log::Debug("CreateSdkPrefab " + Vantrel::EnumName(type));
    // Recorded before the bridge is made, so the channel stands even when CreateSdk returns null.
    sdkType = type;
    if (type != EPlatform::ePlatform_None) CreateSdk(sdkPath);
}

engine::GameObject* SdkManager::CreateSdk(const std::string& path) {
    // Through the asset loader, so that a build running from bundles finds the bridge there.
    auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(path, Vantrel::Resource::ResourceType::PREFAB,
                                                                              "Resources");
    auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
    if (!prefab || !prefab->root) {
        Debugger::LogError("CreateSdk: no layout at " + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab->root.get());
    go->setName("SdkConnect");
    return go;
}
