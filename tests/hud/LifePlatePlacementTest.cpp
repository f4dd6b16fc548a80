// Where a life plate stands, frame after frame: over its unit through the cameras as they
// are that frame, while the unit, the main camera and the plates' parent move; parked while
// hidden, and over its unit again on the frame after it is shown; left in place once the
// main camera is gone.
#include <gtest/gtest.h>

#include <memory>

#include "battle/Ientity.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UICamera.h"
#include "hud/HudProjection.h"
#include "hud/XueTiaoUI.h"
#include "testkit/GameUiFixture.h"

namespace {

using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::Ientity;

class LifePlatePlacementTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        WriteResource("Config/NPCCfg.xml", "<NPCCfg/>");
        ConfigReader::ClearAllTablesForTesting();
        mainCam_ = engine::GameObject::Create("Main Camera");
        mainCam_->setTag("MainCamera");
        mainCam_->AddComponent<engine::Camera>();
        mainCam_->transform()->setPosition({50, 90, -20});
        mainCam_->transform()->setEulerAngles({45, 0, 0});
        root_ = engine::GameObject::Create("XueTiaoRoot");
        unit_ = std::make_shared<Ientity>(7, EntityCampType::CampTypeA);
        unit_->entityType = EntityType::Soldier;
        model_ = engine::GameObject::Create("Soldier");
        model_->transform()->setPosition({40, 60, 20});
        unit_->realObject = model_;
        engine::GameObject* go = engine::GameObject::Create("Plate");
        go->transform()->SetParent(root_->transform(), false);
        plate_ = go->AddComponent<XueTiaoSoldier>();
        plate_->Init(unit_);
        plate_->xueTiaoHeight = 2.5f;
    }
    void TearDown() override {
        unit_.reset();
        GameUiFixture::TearDown();
    }
    // Where the plate belongs now, worked out afresh through both cameras and its parent.
    engine::Vector3 Expected() const {
        engine::Vector3 p = model_->transform()->position();
        p.y += plate_->xueTiaoHeight;
        engine::Vector3 ui;
        const auto* uiCam = UiCamera()->gameObject()->GetComponent<engine::ui::UICamera>();
        EXPECT_TRUE(Vantrel::Hud::WorldToUi(mainCam_->GetComponent<engine::Camera>(), uiCam->cachedCamera(), p, ui));
        return Vantrel::Hud::WorldToLocal(root_->transform(), ui);
    }
    void ExpectOverItsUnit(const char* what) const {
        SCOPED_TRACE(what);
        const engine::Vector3 at = plate_->transform()->localPosition(), want = Expected();
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
        EXPECT_NEAR(at.z, want.z, 1e-3f);
    }

    engine::GameObject* mainCam_ = nullptr;
    engine::GameObject* root_ = nullptr;
    engine::GameObject* model_ = nullptr;
    std::shared_ptr<Ientity> unit_;
    XueTiaoUI* plate_ = nullptr;
};

TEST_F(LifePlatePlacementTest, APlateFollowsItsUnitTheCameraAndItsParentAndWaitsParkedWhileHidden) {
    Step();
    Step();
    ExpectOverItsUnit("at the start");
    const engine::Vector3 first = plate_->transform()->localPosition();

    model_->transform()->setPosition({55, 60, 30});
    Step();
    ExpectOverItsUnit("the unit moved");
    EXPECT_NE(plate_->transform()->localPosition().x, first.x);

    const engine::Vector3 beforeCamera = plate_->transform()->localPosition();
    mainCam_->transform()->setPosition({70, 95, -10});
    Step();
    ExpectOverItsUnit("the camera moved");
    EXPECT_NE(plate_->transform()->localPosition().x, beforeCamera.x);

    root_->transform()->setPosition({3, -4, 0});
    root_->transform()->setLocalScale({2, 2, 1});
    Step();
    ExpectOverItsUnit("the parent moved and grew");

    plate_->SetVisible(false);
    model_->transform()->setPosition({20, 60, 10});
    Step();
    EXPECT_EQ(plate_->transform()->localPosition(), (engine::Vector3{XueTiaoUI::kParked, 0, 0}));
    plate_->SetVisible(true);
    Step();
    ExpectOverItsUnit("shown again");

    // Without its main camera the plate stays where it was, in the frame the camera goes and
    // after it.
    const engine::Vector3 last = plate_->transform()->localPosition();
    model_->transform()->setPosition({35, 60, 25});
    engine::Destroy(mainCam_);
    mainCam_ = nullptr;
    Step();
    Step();
    EXPECT_EQ(plate_->transform()->localPosition(), last);
}

}  // namespace
