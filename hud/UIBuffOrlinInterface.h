#pragma once
// The buff row of the battle HUD: fourteen slots, rebuilt from the buff registry whenever
// a buff is added or removed, their timer covers refreshed every frame.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "hud/BuffUIItem.h"

class UIBuffOrlinInterface : public engine::Behaviour {
    ENGINE_COMPONENT(UIBuffOrlinInterface)
public:
    static constexpr int kSlots = 14;

    UIBuffOrlinInterface() = default;
    UIBuffOrlinInterface(const UIBuffOrlinInterface&) : engine::Behaviour() {}

    static inline engine::Ref<UIBuffOrlinInterface> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Every slot empty, then the first fourteen buffs of the registry, in its order.
    void RefreshUIItem();
    void RefreshUIDisAble();
    // The timer covers: the part of each buff's time that has passed.
    void UpdateUIItem();

    std::vector<BuffUIItem> buffUIItemList;

private:
    std::string reported_;  // what the row was last reported to show
};
