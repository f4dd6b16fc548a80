#pragma once
// The altar heads of the battle map. Each altar building object carries a holder
// (`AltarInHead`, the object named by the altar's map-object id); the manager, on the
// object above them, finds a holder by id or by entity and gives it the monster type its
// altar sends, which the holder shows as a small head (`UIAltarInHead`) over the altar.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class Entity;
class UIAltarInHead;
namespace engine {
class Camera;
}
namespace Vantrel::GameEntity {
class Ientity;
}

class AltarInHead : public engine::Behaviour {
    ENGINE_COMPONENT(AltarInHead)
public:
    AltarInHead() = default;
    AltarInHead(const AltarInHead&) : engine::Behaviour() {}

    void Update() override;
    void OnDisable() override;

    // Shows `type` over the altar, making the head on first use.
    void CreateHead(int type);
    void DelHead();

    engine::Ref<Entity> targetEntity;
    engine::Ref<UIAltarInHead> head;
};

class AltarManager : public engine::Behaviour {
    ENGINE_COMPONENT(AltarManager)
public:
    AltarManager() = default;
    AltarManager(const AltarManager&) : engine::Behaviour() {}

    static inline engine::Ref<AltarManager> Instance;

    void Awake() override;
    void OnDisable() override;

    // From the altar icon notices: by the altar's map-object id.
    void ShowAltarHead(int entityID, int type);
    void DelAltarHead(int entityID, int type);
    // After the local hero's choice: by the altar entity (own side only).
    void ShowAltarHead(int type, const Vantrel::GameEntity::Ientity* entity);

    AltarInHead* GetAsignedAltarHead(int id);
    AltarInHead* GetAsignedAltarHead(const Vantrel::GameEntity::Ientity* entity);

    std::vector<engine::Ref<AltarInHead>> headList;

private:
    void FindHeads();
};

// The head widget over an altar: the portrait of the monster type it sends.
class UIAltarInHead : public engine::Behaviour {
    ENGINE_COMPONENT(UIAltarInHead)
public:
    UIAltarInHead() = default;
    UIAltarInHead(const UIAltarInHead&) : engine::Behaviour() {}

    void Awake() override;
    void Update() override;
    void OnDisable() override { taget.reset(); }

    void SetCurrHeadIcon(int type, engine::GameObject* target);
    void SetPosInfo();
    void DelAltarInHead();

    engine::Ref<engine::GameObject> HeadIcon;
    float Height = 0;
    engine::Ref<engine::GameObject> taget;
    int shownType = 0;
};
