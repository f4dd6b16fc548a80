#include "hud/SoleSoldierWindow.h"

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "battle/SoleSoldierCtrl.h"
#include "battle/VirtualStickUI.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "hud/HudReport.h"
#include "hud/HudWidgets.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::View {

using engine::ui::Sprite;

namespace {
void ShowPhoto(Sprite* s, const std::string& name) {
    if (!s) return;
    s->setSpriteName(name);
    if (!s->gameObject()->activeSelf()) s->gameObject()->SetActive(true);
}
const NpcConfigInfo* Npc(int type) { return type != 0 ? ConfigReader::GetNpcInfo(type) : nullptr; }
}  // namespace

SoleSoldierWindow::SoleSoldierWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::UISoulsReplace;
    mResident = true;
}

void SoleSoldierWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_SoleSoldierEnter, Callback<>(this, &SoleSoldierWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_SoleSoldierExit, Callback<>(this, &SoleSoldierWindow::Hide));
}

void SoleSoldierWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SoleSoldierEnter, Callback<>(this, &SoleSoldierWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SoleSoldierExit, Callback<>(this, &SoleSoldierWindow::Hide));
}

void SoleSoldierWindow::InitWidget() {
    SoldierSelectBtn.clear();
    AltarHeadPhoto.clear();
    const std::string select = "Postion/HeadShow/SoldierSelect/";
    for (const char* name : {"Soldier1", "Soldier2"}) SoldierSelectBtn.emplace_back(Child(select + name));
    AltarHeadPhoto.emplace_back(ChildComponent<Sprite>("Postion/HeadShow/LastSelect/HalfPhoto"));
    AltarHeadPhoto.emplace_back(ChildComponent<Sprite>(select + "Soldier2/HalfPhoto"));
    AltarHeadPhoto.emplace_back(ChildComponent<Sprite>(select + "Soldier1/HalfPhoto"));
    for (const auto& button : SoldierSelectBtn)
        if (button)
            engine::ui::EventListener::Get(button.get())->onClick.Add([this](engine::GameObject* go) { OnSoldierSelectFunc(go); });
    if (engine::GameObject* close = Child("Postion/CtrlBtn"))
        engine::ui::EventListener::Get(close)->onClick.Add([this](engine::GameObject* go) { OnUiCloseFunc(go); });
}

void SoleSoldierWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ResetAbsHead, Callback<int, int>(this, &SoleSoldierWindow::ResetAbsHead));
    EventCenter::AddListener(EGameEvent::eGameEvent_ResetLockHead,
                             Callback<std::string>(this, &SoleSoldierWindow::ResetLockHead));
}

void SoleSoldierWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ResetAbsHead,
                                Callback<int, int>(this, &SoleSoldierWindow::ResetAbsHead));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ResetLockHead,
                                Callback<std::string>(this, &SoleSoldierWindow::ResetLockHead));
}

void SoleSoldierWindow::ShowAltarSelectPic() {
    GameEntity::Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    VirtualStickUI::SetUsable(false);
    for (int slot = 0; slot < 2; ++slot) {
        if (const NpcConfigInfo* row = Npc(hero->AbsorbSlot(slot)))
            if (static_cast<std::size_t>(slot + 1) < AltarHeadPhoto.size())
                ShowPhoto(AltarHeadPhoto[static_cast<std::size_t>(slot + 1)].get(), std::to_string(row->HeadPhoto));
    }
    auto target = hero->LockTarget();
    const NpcConfigInfo* row = target ? Npc(static_cast<int>(target->ObjTypeID)) : nullptr;
    if (row && !AltarHeadPhoto.empty()) ShowPhoto(AltarHeadPhoto[0].get(), std::to_string(row->HeadPhoto));
    if (Hud::Reporting())
        Hud::Report("soul choice", "replace a soul with " + (row ? row->NpcName : std::string("the target")) + "?");
}

void SoleSoldierWindow::OnSoldierSelectFunc(engine::GameObject* go) {
    GameEntity::Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    const bool first = SoldierSelectBtn.size() > 0 && SoldierSelectBtn[SelectFirst].get() == go;
    const bool second = SoldierSelectBtn.size() > 1 && SoldierSelectBtn[SelectSecond].get() == go;
    int choice = -1;
    if (first && hero && hero->Level > 6) choice = 1;
    else if (second) choice = 0;
    if (choice >= 0 && PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskAbsorbMonster))
        CGLCtrl_GameLogic::Instance().EmsgToss_AskAbsorb(choice);
    DestroySole();
}

void SoleSoldierWindow::OnUiCloseFunc(engine::GameObject*) { DestroySole(); }

void SoleSoldierWindow::DestroySole() {
    VirtualStickUI::SetUsable(true);
    SoleSoldierCtrl::Instance().Exit();
}

void SoleSoldierWindow::ResetLockHead(std::string head) {
    if (!AltarHeadPhoto.empty()) ShowPhoto(AltarHeadPhoto[0].get(), head.empty() ? std::string("0") : head);
    DestroySole();
}

void SoleSoldierWindow::ResetAbsHead(int newMonsterID1, int newMonsterID2) {
    if (AltarHeadPhoto.size() > 2) {
        if (const NpcConfigInfo* row = Npc(newMonsterID1)) ShowPhoto(AltarHeadPhoto[1].get(), std::to_string(row->HeadPhoto));
        if (const NpcConfigInfo* row = Npc(newMonsterID2)) ShowPhoto(AltarHeadPhoto[2].get(), std::to_string(row->HeadPhoto));
    }
    DestroySole();
}

}  // namespace Vantrel::View
