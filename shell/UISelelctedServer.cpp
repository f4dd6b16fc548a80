/*
 * Builds the server list from SelectServerData and passes the user's pick to LoginCtrl.
 * CreateServerItems fills four parallel lists whose index is also the server's key in
 * serverInfoDic and the id its button reports. OnEnable rebuilds them when the number of servers
 * has changed, refreshes the texts and attaches the button handlers, which OnDisable takes off
 * again.
 */
#include "shell/UISelelctedServer.h"

#include <string>

#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "shell/LoginCtrl.h"
#include "ui/ButtonOnPress.h"

using Vantrel::GameData::SelectServerData;

namespace {
template <typename T>
T* At(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void UISelelctedServer::Awake() {
    grid = gameObject()->GetComponentInChildren<engine::ui::Grid>(true);
    nameDefault = At<engine::ui::Label>(transform(), "Static/Label3");
    stateDefault = At<engine::ui::Label>(transform(), "Static/Label4");
    CreateServerItems();
}

// The lists are emptied together with the grid's children, so their indexes stay in step for the
// next build.
void UISelelctedServer::ClearItems() {
    if (grid) LoadUiResource::ClearAllChild(grid->transform());
    toggleList.clear();
    toggleSprite.clear();
    nameList.clear();
    stateList.clear();
}

void UISelelctedServer::CreateServerItems() {
    ClearItems();
    if (!grid) return;
    const int servers = static_cast<int>(SelectServerData::Instance().serverInfoDic.Count());
    if (servers == 0) return;
    // Rounds up to a full multiple of 6: 7 servers give 12 / 6 * 6 = 12 items, five of them
    // fillers, while 6 servers give 11 / 6 * 6 = 6 and no filler.
    const int n = (servers + 5) / 6 * 6;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* item = LoadUiResource::AddChildObject(grid->transform(), kItemLayout);
        // Stopping here leaves the lists shorter than the server count, so the next OnEnable sees
        // the difference and builds again.
        if (!item) return;
        item->setName("Item" + std::to_string(i + 1));
        engine::Transform* t = item->transform();
        // Only items for real servers enter the lists, which keeps toggleList.size() comparable
        // with the server count. A part missing from the layout is stored as null, so the indexes
        // do not shift.
        if (i < servers) {
            toggleList.emplace_back(item->GetComponent<ButtonOnPress>());
            toggleSprite.emplace_back(At<engine::ui::Sprite>(t, "Panel/BG2"));
            nameList.emplace_back(At<engine::ui::Label>(t, "Panel/Label1"));
            stateList.emplace_back(At<engine::ui::Label>(t, "Panel/Label2"));
        } else {
            if (auto* label = At<engine::ui::Label>(t, "Panel/Label1")) {
                label->setColor(engine::Color(0, 0, 0, 1));
                label->setEffectStyle(engine::ui::Effect::Outline);
                label->setEffectColor(engine::Color(0.32156864f, 0.32156864f, 0.32156864f, 1));
                label->setEffectDistance(engine::Vector2(0.5f, 0.5f));
            }
            // A filler loses its button component, so it can't report a choice.
            if (auto* button = item->GetComponent<ButtonOnPress>()) engine::DestroyImmediate(button);
        }
    }
    grid->Reposition();
}

void UISelelctedServer::OnEnable() {
    // A later login in the same window may bring another list: build the items again.
    if (toggleList.size() != SelectServerData::Instance().serverInfoDic.Count()) CreateServerItems();
    ShowAllServer(0);
    ShowDefaultServer(0);
    // Each button is registered with its list index, which comes back as ie in OnEvent.
    for (std::size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i])
            toggleList[i]->AddListener(static_cast<int>(i), GuiBase::HandleOnPress(this, &UISelelctedServer::OnEvent));
    attached_ = true;
}

void UISelelctedServer::OnDisable() {
    // Handlers are removed only if OnEnable has attached them, and the flag is cleared so a second
    // call does nothing.
    if (!attached_) return;
    for (auto& button : toggleList)
        if (button) button->RemoveListener(GuiBase::HandleOnPress(this, &UISelelctedServer::OnEvent));
    attached_ = false;
}

void UISelelctedServer::ShowAllServer(int) {
    SelectServerData& data = SelectServerData::Instance();
    for (std::size_t i = 0; i < nameList.size(); ++i) {
        const SelectServerData::ServerInfo* info = data.serverInfoDic.Find(static_cast<int>(i));
        // An index without an entry leaves its item's texts as they are.
        if (!info) continue;
        if (nameList[i]) nameList[i]->setText(info->name);
        if (stateList[i]) {
            stateList[i]->setText(data.StateText(info->state));
            SetLabelColor(stateList[i].get(), info->state);
        }
    }
}

void UISelelctedServer::ShowDefaultServer(int) {
    SelectServerData& data = SelectServerData::Instance();
    // Before a server is chosen the two labels keep the layout's own text.
    if (data.curSelectServer) {
        if (nameDefault) nameDefault->setText(data.curSelectServer->name);
        if (stateDefault) {
            stateDefault->setText(data.StateText(data.curSelectServer->state));
            SetLabelColor(stateDefault.get(), data.curSelectServer->state);
        }
    }
    ShowSelectSprite(data.curSelectIndex);
}

void UISelelctedServer::ShowSelectSprite(int ie) {
    // An index outside the list leaves the present highlight alone. Otherwise exactly the item at
    // ie keeps its sprite object active.
    if (ie < 0 || ie >= static_cast<int>(toggleSprite.size())) return;
    for (std::size_t i = 0; i < toggleSprite.size(); ++i)
        if (toggleSprite[i]) toggleSprite[i]->gameObject()->SetActive(static_cast<int>(i) == ie);
}

void UISelelctedServer::SetLabelColor(engine::ui::Label* label, SelectServerData::ServerState state) {
    SelectServerData::SetLabelColor(label, state);
}

void UISelelctedServer::OnEvent(int ie, bool) {
    Vantrel::Ctrl::LoginCtrl::Instance().SelectServer(ie);
    ShowSelectSprite(ie);
}
