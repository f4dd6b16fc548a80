#pragma once
// What the login hops hand to each other: the channel, the account or channel user id with
// its password or session, the server list, the chosen server and the gate's address,
// port, token and user name. Kept across log-offs; the next login overwrites it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace engine::ui {
class Label;
}

namespace Vantrel::GameData {

class SelectServerData : public Vantrel::Singleton<SelectServerData> {
public:
    enum class ServerState : int { Fluent = 0, Busy = 1, HouseFull = 2 };

    struct ServerInfo {
        int index = 0;
        std::string name;  // display name, also the value of the stored setting "Server"
        ServerState state = ServerState::Fluent;
        std::string addr;  // balance server
        int port = 0;
    };

    // The stored setting holding the name of the server last played on.
    static constexpr const char* kServerKey = "Server";

    SelectServerData();

    void SetServerInfo(int plafrom, std::string uin, std::string sionId);
    // Adds server `index`; DuplicateKeyError when the list already has that position.
    void SetServerList(int index, std::string name, ServerState state, std::string addr, int port);
    // Empties the server list; the selection keeps its values.
    void Clean();
    // The server named by the stored setting, else position 0 (nothing when the list is empty).
    void SetDefaultServer();
    // Position `index` becomes the choice; a position the list lacks leaves no chosen server.
    void SetSelectServer(int index);
    void SetGateServerUin(std::string uin);
    // Colours a label by the state; a state outside the table leaves the colour.
    static void SetLabelColor(engine::ui::Label* label, ServerState state);
    // "(Smooth)", "(Busy)", "(Full)"; empty for a state outside the table.
    std::string StateText(ServerState state) const;

    Dictionary<int, ServerInfo>& GetServerDicInfo() { return serverInfoDic; }

    Dictionary<int, ServerInfo> serverInfoDic;
    std::array<std::string, 3> StateString;

    int serverPlafrom = 0;
    std::string serverUin;
    std::string serverSionId;
    int curSelectIndex = 0;
    std::optional<ServerInfo> curSelectServer;
    std::string GateServerAdress;
    int GateServerPort = 0;
    std::string GateServerToken;
    std::string gateServerUin;
};

}  // namespace Vantrel::GameData
