#pragma once
// The server-list panel of the login window: one item per server (the list padded with
// unclickable fillers to a multiple of 6), the chosen server's name and state, and the
// user's choice reported to the login controller.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/SelectServerData.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui
class ButtonOnPress;

class UISelelctedServer : public engine::Behaviour {
    ENGINE_COMPONENT(UISelelctedServer)
public:
    static constexpr const char* kItemLayout = "Guis/Server";

    UISelelctedServer() = default;
    UISelelctedServer(const UISelelctedServer&) : engine::Behaviour() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateServerItems();
    void ShowAllServer(int type);
    void ShowDefaultServer(int type);
    void ShowSelectSprite(int ie);
    static void SetLabelColor(engine::ui::Label* label, Vantrel::GameData::SelectServerData::ServerState state);
    void OnEvent(int ie, bool isDown);

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Label> nameDefault, stateDefault;
    std::vector<engine::Ref<ButtonOnPress>> toggleList;
    std::vector<engine::Ref<engine::ui::Sprite>> toggleSprite;
    std::vector<engine::Ref<engine::ui::Label>> nameList, stateList;

private:
    void ClearItems();
    bool attached_ = false;
};
