#pragma once
// One slot of the buff row: the cover whose fill shows the part of the buff's time that has
// passed, the buff's icon, the slot's frame, and the buff shown in it (or none).
#include <memory>

#include "battle/BuffManager.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

class BuffUIItem {
public:
    engine::Ref<engine::ui::Sprite> effect;
    engine::Ref<engine::ui::Sprite> spriteIcon;
    engine::Ref<engine::ui::Sprite> spriteFrame;
    std::shared_ptr<Vantrel::Skill::Buff> buff;
};
