#pragma once
// The spectator's edge-scroll camera, on the spectator panel root: on a desktop, while the
// pointer rests in a band at a screen edge or corner, the battle camera leaves its follow
// target and scrolls toward that edge, within the map's bounds. The bag and skill bars at
// the bottom are dead zones.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class UIDragObCamera : public engine::Behaviour {
    ENGINE_COMPONENT(UIDragObCamera)
public:
    enum class RectDir { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Right = 4, BottomLeft = 5, BottomRight = 6,
                         Bottom = 7, None = 8 };

    static inline engine::Ref<UIDragObCamera> Instance;  // the last enabled one
    static constexpr float ConnerXLimit = 10;
    static constexpr float ConnerYLimit = 10;

    bool canUse = false;
    float speed = 50;
    float equipXLimit = 100;
    float skillXLimit = 180;

    void OnEnable() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void Update() override;

    void SetUsable(bool can) { canUse = can; }
    // The edge or corner the pointer is in (screen pixels, origin bottom left).
    RectDir GetRectDir() const;
    RectDir GetRectDir(engine::Vector2 p) const;
    bool InEquipArea(engine::Vector2 p) const;
    bool InSkillArea(engine::Vector2 p) const;
    bool InTopLeftConner(engine::Vector2 p) const;
    bool InTopRightConner(engine::Vector2 p) const;
    bool InBottomLeftConner(engine::Vector2 p) const;
    bool InBottomRightConner(engine::Vector2 p) const;
    bool InLeft(engine::Vector2 p) const;
    bool InRight(engine::Vector2 p) const;
    bool InTop(engine::Vector2 p) const;
    bool InBottom(engine::Vector2 p) const;
    // One scroll step.
    void DragCamear();
};
