#pragma once
// Network settings of the deployment. The login server's address is where every session
// starts; the game never writes these two.
#include <string>

namespace Vantrel::Network {

class NetworkConfig {
public:
    static inline std::string MAIN_SERVER_IP = "127.0.0.1";
    static inline int MAIN_SERVER_PORT = 49996;
};

}  // namespace Vantrel::Network
