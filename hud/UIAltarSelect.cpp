#include "hud/UIAltarSelect.h"

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "battle/VirtualStickUI.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "hud/AltarData.h"
#include "hud/AltarManager.h"
#include "hud/HudReport.h"
#include "hud/HudWidgets.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/ButtonOnPress.h"

using Vantrel::GameEntity::Ientity;
using Vantrel::GameEntity::Iplayer;

namespace {
void ShowPhoto(engine::ui::Sprite* s, int type) {
    const NpcConfigInfo* row = type != 0 ? ConfigReader::GetNpcInfo(type) : nullptr;
    if (!s || !row) return;
    s->setSpriteName(std::to_string(row->HeadPhoto));
    if (!s->gameObject()->activeSelf()) s->gameObject()->SetActive(true);
}
engine::GameObject* Instantiate(const char* layout, engine::ui::Sprite* under) {
    if (!under) return nullptr;
    engine::GameObject* fx = LoadUiResource::AddChildObject(under->transform(), layout);
    if (fx) {
        fx->transform()->setLocalScale(engine::Vector3::one());
        fx->transform()->setLocalPosition({1, 1, 1});
    }
    return fx;
}
}  // namespace

void UIAltarSelect::OnEnable() {
    Instance = this;
    SoldierSelectBtn.clear();
    AltarHeadPhoto.clear();
    engine::Transform* root = transform();
    auto button = [&](const char* p) -> ButtonOnPress* {
        engine::Transform* t = root->Find(p);
        return t ? t->gameObject()->GetComponent<ButtonOnPress>() : nullptr;
    };
    auto photo = [&](const char* p) -> engine::ui::Sprite* {
        engine::Transform* t = root->Find(p);
        return t ? t->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr;
    };
    SoldierSelectBtn.emplace_back(button("HeadShow/SoldierSelect/Soldier1"));
    SoldierSelectBtn.emplace_back(button("HeadShow/SoldierSelect/Soldier2"));
    AltarHeadPhoto.emplace_back(photo("HeadShow/LastSelect/HalfPhoto"));
    AltarHeadPhoto.emplace_back(photo("HeadShow/SoldierSelect/Soldier1/HalfPhoto"));
    AltarHeadPhoto.emplace_back(photo("HeadShow/SoldierSelect/Soldier2/HalfPhoto"));
    if (SoldierSelectBtn[0]) Vantrel::Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(SoldierSelectBtn[0]->gameObject());
    for (int i = 0; i < 2; ++i)
        if (ButtonOnPress* b = SoldierSelectBtn[static_cast<std::size_t>(i)].get())
            b->AddListener(i, Callback<int, bool>(this, &UIAltarSelect::OnSoldierSelectFunc));
    if (ButtonOnPress* close = button("CtrlBtn")) close->AddListener(Callback<int, bool>(this, &UIAltarSelect::OnUiCloseFunc));
    if (!listening_) {
        EventCenter::AddListener(EGameEvent::eGameEvent_HeroDeathTime,
                                 Callback<std::shared_ptr<Iplayer>>(this, &UIAltarSelect::ReMoveCurrGameObj));
        EventCenter::AddListener(EGameEvent::eGameEvent_HeroBackTown,
                                 Callback<std::shared_ptr<Iplayer>>(this, &UIAltarSelect::ReMoveCurrGameObj));
        listening_ = true;
    }
    mStartEffect = false;
    mSetupEffect = false;
    mEffectTime = 0;
    cuttSolt = 0;
}

void UIAltarSelect::OnDisable() {
    VirtualStickUI::SetUsable(true);
    if (Instance.get() == this) Instance = nullptr;
    if (listening_) {
        EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroDeathTime,
                                    Callback<std::shared_ptr<Iplayer>>(this, &UIAltarSelect::ReMoveCurrGameObj));
        EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroBackTown,
                                    Callback<std::shared_ptr<Iplayer>>(this, &UIAltarSelect::ReMoveCurrGameObj));
        listening_ = false;
    }
    for (const auto& b : SoldierSelectBtn)
        if (b) b->ClickHandler = nullptr;
}

void UIAltarSelect::OnDestroy() {
    // Leaving the altar destroys only this object; the rest of the panel goes with it.
    engine::Transform* parent = transform()->parent();
    if (parent && !parent->gameObject()->isDestroying()) engine::Destroy(parent->gameObject());
    Vantrel::Hud::Report("altar panel", "closed");
}

void UIAltarSelect::OnTriggerAltar(const std::shared_ptr<Ientity>& entity) {
    TrAltar = entity;
    ShowAltarSelectPic();
}

void UIAltarSelect::ShowAltarSelectPic() {
    VirtualStickUI::SetUsable(false);
    auto* hero = Vantrel::Hud::LocalPlayer();
    auto altar = TrAltar.lock();
    if (hero) {
        for (int slot = 0; slot < 2; ++slot)
            if (hero->AbsorbSlot(slot) != 0) ShowPhoto(AltarHeadPhoto[static_cast<std::size_t>(slot + 1)].get(), hero->AbsorbSlot(slot));
    }
    if (Vantrel::Hud::Reporting()) {
        std::string s = "choose a soldier for the altar";
        if (hero)
            for (int slot = 0; slot < 2; ++slot)
                if (const NpcConfigInfo* row = hero->AbsorbSlot(slot) ? ConfigReader::GetNpcInfo(hero->AbsorbSlot(slot)) : nullptr)
                    s += (slot == 0 ? ": " : ", ") + row->NpcName;
        Vantrel::Hud::Report("altar panel", s);
    }
    if (!altar) return;
    if (altar->EntityHoldNpcType == 0) {
        const int* known = AltarData::AllAltarDic.Find(altar->MapObgId);
        if (!known) return;
        altar->EntityHoldNpcType = *known;
    }
    ShowPhoto(AltarHeadPhoto[0].get(), altar->EntityHoldNpcType);
}

void UIAltarSelect::OnSoldierSelectFunc(int ie, bool) {
    auto altar = TrAltar.lock();
    auto* hero = Vantrel::Hud::LocalPlayer();
    if (!altar || !hero) return;
    cuttSolt = 0;
    if (ie != SelectFirst && ie != SelectSecond) return;
    const int type = hero->AbsorbSlot(ie);
    if (type == 0) return;
    if (!Vantrel::PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_ReportAltarStrawSolder)) return;
    cuttSolt = ie + 1;
    CGLCtrl_GameLogic::Instance().EmsgToss_ReportAltarStrawSolder(static_cast<std::uint32_t>(type),
                                                                  static_cast<int>(static_cast<std::uint32_t>(altar->GameObjGUID)));
    altar->EntityHoldNpcType = type;
    for (const auto& b : SoldierSelectBtn)
        if (b) b->ClickHandler = nullptr;
    if (AltarManager* heads = AltarManager::Instance.get()) heads->ShowAltarHead(type, altar.get());
    if (Vantrel::Hud::Reporting())
        if (const NpcConfigInfo* row = ConfigReader::GetNpcInfo(type)) Vantrel::Hud::Report("altar panel", "chose " + row->NpcName);
    Destoys();
}

void UIAltarSelect::Destoys() {
    Instantiate(path, AltarHeadPhoto[static_cast<std::size_t>(cuttSolt)].get());
    mStartEffect = true;
    mSetupEffect = false;
    mEffectTime = 0;
    auto altar = TrAltar.lock();
    if (altar && altar->EntityHoldNpcType != 0) ShowPhoto(AltarHeadPhoto[0].get(), altar->EntityHoldNpcType);
    else if (AltarHeadPhoto[0] && !AltarHeadPhoto[0]->gameObject()->activeSelf()) AltarHeadPhoto[0]->gameObject()->SetActive(true);
}

void UIAltarSelect::Update() {
    if (!TrAltar.lock()) {
        RemoveAltar();
        return;
    }
    if (!mStartEffect) return;
    mEffectTime += engine::Time::deltaTime();
    if (mEffectTime >= 1.5f) {
        RemoveAltar();
        return;
    }
    if (mEffectTime >= 0.5f && !mSetupEffect) {
        mSetupEffect = true;
        if (engine::ui::Sprite* chosen = AltarHeadPhoto[static_cast<std::size_t>(cuttSolt)].get()) chosen->gameObject()->SetActive(false);
        Instantiate(Curtpath, AltarHeadPhoto[0].get());
    }
}

void UIAltarSelect::OnUiCloseFunc(int, bool) { RemoveAltar(); }

void UIAltarSelect::ReMoveCurrGameObj(std::shared_ptr<Iplayer> player) {
    auto* hero = Vantrel::Hud::LocalPlayer();
    if (player && hero && player.get() == hero) RemoveAltar();
}

void UIAltarSelect::RemoveAltar() {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* root = parent ? parent->gameObject() : gameObject();
    if (!root->isDestroying()) engine::DestroyImmediate(root);
}
