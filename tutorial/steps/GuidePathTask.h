#pragma once
// A guide step that leads the local hero to a place: a marker over the destination and a
// row of arrows from it towards the hero; it finishes once the hero is near enough.
#include <memory>
#include <optional>
#include <vector>

#include "config/GuideTables.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GameEntity {
class Iselfplayer;
}

namespace Vantrel::GuideDate {

class GuidePathTask : public GuideTaskBase {
public:
    static constexpr const char* arrowPrefab = "effect/other/jiantou";
    static constexpr const char* arrowPath = "effect/other/jiantou_2";  // the destination marker
    static constexpr float arrowSpacing = 2.5f;
    static constexpr float arrowHeight = 2.0f;

    using GuideTaskBase::GuideTaskBase;
    ~GuidePathTask() override;

    void EnterTask() override;
    void ExcuseTask() override;
    void ClearTask() override;

    std::optional<GuidePathInfo> mPathInfo;
    std::weak_ptr<GameEntity::Iselfplayer> mPlayer;
    engine::Ref<engine::GameObject> objTargetArrow;
    std::vector<engine::Ref<engine::GameObject>> mArrowList;  // nearest to the destination first
    engine::Vector3 targetScale{500, 500, 500};
    engine::Vector3 desPos;
    engine::Vector3 mDirectionToDes;

private:
    void DestroyObjects();
};

}  // namespace Vantrel::GuideDate
