#pragma once
// Network settings of the deployment. The login server's address is where every session
// starts; the game never writes these two.
//
// The account link (NetworkExManager) talks to a second server, the account server, over
// socket.io. Its address is set here; its pass material is shared with that server and is
// read from the settings store each time a packet is built, so it never sits in the
// program's text or in a log. Only the three account fields change at run time: they keep
// the last values the account server sent.
#include <string>

namespace Vantrel::Network {

class NetworkConfig {
public:
    static inline std::string MAIN_SERVER_IP = "127.0.0.1";
    static inline int MAIN_SERVER_PORT = 49996;

    // --- Account link.
    // Event name of every packet sent to the account server.
    static inline const std::string PACKETHEADER = "P";
    // Prefix of the names of the account server's replies ("S" + packet name).
    static inline const std::string S_PACKETSWITCH = "S";
    static inline std::string EX_SERVER_IP = "127.0.0.1";
    static inline std::string EX_SERVER_PORT = "7000";
    // "http://" + EX_SERVER_IP + ":" + EX_SERVER_PORT + "/socket.io/", from the values now.
    static std::string EX_SERVER_CONNECTION_URL();

    // Set from the account server's replies.
    static inline int ACCOUNT_ID = 0;
    static inline std::string ACCOUNT_NAME;
    static inline std::string PURCHASE_CODE;

    // Pass material: the three pass keys (index 0, 1, 2), the pass phrase, the two-character
    // affix and the token's three-digit suffix. Values come from these settings; the
    // defaults only say that nothing was configured.
    static constexpr const char* kPassKey1Setting = "AccountLink.PassKey1";
    static constexpr const char* kPassKey2Setting = "AccountLink.PassKey2";
    static constexpr const char* kPassKey3Setting = "AccountLink.PassKey3";
    static constexpr const char* kPassPhraseSetting = "AccountLink.PassPhrase";
    static constexpr const char* kPacketAddonSetting = "AccountLink.PacketAddon";
    static constexpr const char* kTokenSuffixSetting = "AccountLink.TokenSuffix";
    static constexpr const char* kUnsetPassKey = "UNSET-PASSKEY";
    static constexpr const char* kUnsetPassPhrase = "UNSET-PASSPHRASE";
    static constexpr const char* kUnsetPacketAddon = "UNSET-ADDON";
    static constexpr const char* kUnsetTokenSuffix = "UNSET-SUFFIX";

    static std::string PASSKEY1();
    static std::string PASSKEY2();
    static std::string PASSKEY3();
    static std::string PASSPHRASE();
    static std::string PACKET_ADDON();
    static std::string PACKET_SUFFIX();
    // False while any of the pass material is missing from the settings.
    static bool PassMaterialConfigured();
};

}  // namespace Vantrel::Network
