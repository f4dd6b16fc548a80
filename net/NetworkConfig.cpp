#include "net/NetworkConfig.h"

#include "engine/Settings.h"

namespace Vantrel::Network {

std::string NetworkConfig::EX_SERVER_CONNECTION_URL() {
    return "http://" + EX_SERVER_IP + ":" + EX_SERVER_PORT + "/socket.io/";
}

std::string NetworkConfig::PASSKEY1() { return engine::Settings::GetString(kPassKey1Setting, kUnsetPassKey); }
std::string NetworkConfig::PASSKEY2() { return engine::Settings::GetString(kPassKey2Setting, kUnsetPassKey); }
std::string NetworkConfig::PASSKEY3() { return engine::Settings::GetString(kPassKey3Setting, kUnsetPassKey); }
std::string NetworkConfig::PASSPHRASE() { return engine::Settings::GetString(kPassPhraseSetting, kUnsetPassPhrase); }
std::string NetworkConfig::PACKET_ADDON() {
    return engine::Settings::GetString(kPacketAddonSetting, kUnsetPacketAddon);
}
std::string NetworkConfig::PACKET_SUFFIX() {
    return engine::Settings::GetString(kTokenSuffixSetting, kUnsetTokenSuffix);
}

bool NetworkConfig::PassMaterialConfigured() {
    // Only whether a value was set is looked at; no value is copied out.
    using engine::Settings;
    return Settings::HasKey(kPassKey1Setting) && Settings::HasKey(kPassKey2Setting) &&
           Settings::HasKey(kPassKey3Setting) && Settings::HasKey(kPassPhraseSetting) &&
           Settings::HasKey(kPacketAddonSetting) && Settings::HasKey(kTokenSuffixSetting);
}

}  // namespace Vantrel::Network
