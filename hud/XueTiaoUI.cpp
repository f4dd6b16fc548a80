#include "hud/XueTiaoUI.h"

#include "battle/Ientity.h"
#include "engine/GameObject.h"

void XueTiaoUI::SetVisible(bool val) {
    if (!val) transform()->setLocalPosition(engine::Vector3{5000, 0, 0});
    mNeedUpdate = val;
}

void XueTiaoUI::UpdateHP() {
    auto owner = xueTiaoOwner.lock();
    if (!owner) return;
    hpFill = owner->HpMax != 0 ? owner->Hp / owner->HpMax : 0;
}

void XueTiaoUI::Init(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity) {
    xueTiaoOwner = entity;
    SetXueTiaoInfo();
}

void XueTiaoUI::XueTiaoDmgShow(float, float, float) {}

void XueTiaoPlayer::UpdateMp() {
    auto owner = xueTiaoOwner.lock();
    if (!owner) return;
    mpFill = owner->MpMax != 0 ? owner->Mp / owner->MpMax : 0;
}

void XueTiaoPlayer::UpdateLevel() {
    if (auto owner = xueTiaoOwner.lock()) levelShown = owner->Level;
}

void XueTiaoPlayer::SetXueTiaoInfo() {
    UpdateHP();
    UpdateMp();
    UpdateLevel();
}
