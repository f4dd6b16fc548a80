#pragma once
// The life plate (blood bar) component carried by every plate layout. Only what the instance
// pool needs is here so far: its visibility switch.
#include "engine/Component.h"

class XueTiaoUI : public engine::MonoBehaviour {
    ENGINE_COMPONENT(XueTiaoUI)
public:
    // The plate follows its owner every frame.
    bool mNeedUpdate = true;

    // false: moves the plate off screen (local position 5000, 0, 0) and stops the following;
    // true: resumes the following, which places the plate over its owner again. The plate
    // object stays active either way.
    void SetVisible(bool val);
};
