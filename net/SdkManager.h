#pragma once
// Which distribution channel this build is tied to, and the channel login bridge made from
// a layout for any channel. The channel value travels in the login requests.
#include <string>

#include "core/EnumNames.h"
#include "core/Singleton.h"

namespace engine {
class GameObject;
}

#define VANTREL_EPLATFORM_LIST(X)  \
    X(ePlatform_None, 0)           \
    X(ePlatform_IOS_91, 1)         \
    X(ePlatform_IOS_TB, 2)         \
    X(ePlatform_IOS_PP, 3)         \
    X(ePlatform_IOS_Drav, 4)       \
    X(ePlatform_IOS_UC, 5)         \
    X(ePlatform_IOS_iTools, 6)     \
    X(ePlatform_IOS_OnlineGame, 7) \
    X(ePlatform_IOS_As, 8)         \
    X(ePlatform_IOS_XY, 9)         \
    X(ePlatform_IOS_Drav_ZB, 10)   \
    X(ePlatform_Android_UC, 105)

class SdkManager : public Vantrel::Singleton<SdkManager> {
public:
    enum class EPlatform : int { VANTREL_EPLATFORM_LIST(VANTREL_ENUM_MEMBER) };

    static constexpr const char* sdkPath = "Guis/SdkConnect";

    // Records the channel; any channel but none gets its bridge.
    void CreateSdkPrefab(EPlatform type);
    // Instantiates the bridge layout at `path` as "SdkConnect"; null when the layout is missing.
    engine::GameObject* CreateSdk(const std::string& path);
    EPlatform GetPlatFrom() const { return sdkType; }

    EPlatform sdkType = EPlatform::ePlatform_None;
};

VANTREL_DECLARE_ENUM_NAMES(SdkManager::EPlatform)

// The device identifier the gate login sends.
class MacAddressIosAgent {
public:
    static std::string GetMacAddressByDNet() { return "0"; }
};
