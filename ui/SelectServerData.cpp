/*
 * Holds the login's server list and the current choice. The list is filled one position at a time,
 * then a default is picked by stored name or a position is selected directly. The choice is kept
 * as a copy beside its index, so emptying the list doesn't disturb it.
 */
#include "ui/SelectServerData.h"

#include "engine/Settings.h"
#include "engine/ui/Label.h"

namespace Vantrel::GameData {

// The order must follow ServerState's values, because StateText uses the state as an index into
// this array.
SelectServerData::SelectServerData() : StateString{"Smooth", "Busy", "Full"} {}

void SelectServerData::SetServerInfo(int plafrom, std::string uin, std::string sionId) {
    serverPlafrom = plafrom;
    serverUin = std::move(uin);
    serverSionId = std::move(sionId);
}

void SelectServerData::SetServerList(int index, std::string name, ServerState state, std::string addr, int port) {
    serverInfoDic.Add(index, ServerInfo{index, std::move(name), state, std::move(addr), port});
}

void SelectServerData::Clean() { serverInfoDic.Clear(); }

void SelectServerData::SetDefaultServer() {
    if (engine::Settings::HasKey(kServerKey)) {
        const std::string stored = engine::Settings::GetString(kServerKey);
        for (auto it = serverInfoDic.begin(); it != serverInfoDic.end(); ++it) {
            // The match is by display name, not position, so a reordered list still finds the
            // server. A stored name that is no longer listed falls through to position 0.
            if (it.value().name == stored) {
                SetSelectServer(it.key());
                return;
            }
        }
    }
    SetSelectServer(0);
}

void SelectServerData::SetSelectServer(int index) {
    curSelectIndex = index;
    const ServerInfo* info = serverInfoDic.Find(index);
    // A later change to the list entry doesn't reach this copy until the position is selected
    // again.
    if (info) curSelectServer = *info;
    else curSelectServer.reset();
}

void SelectServerData::SetGateServerUin(std::string uin) { gateServerUin = std::move(uin); }

void SelectServerData::SetLabelColor(engine::ui::Label* label, ServerState state) {
    if (!label) return;
    switch (state) {
        case ServerState::Fluent: label->setColor(engine::Color(0, 1, 0, 1)); break;
        case ServerState::Busy: label->setColor(engine::Color(1, 0.922f, 0.016f, 1)); break;
        case ServerState::HouseFull: label->setColor(engine::Color(1, 0, 0, 1)); break;
    }
}

std::string SelectServerData::StateText(ServerState state) const {
    int i = static_cast<int>(state);
    // A state cast from an outside number, such as 3, is caught here before it can index past the
    // array.
    if (i < 0 || i >= static_cast<int>(StateString.size())) return {};
    return "(" + StateString[static_cast<std::size_t>(i)] + ")";
}

}  // namespace Vantrel::GameData
