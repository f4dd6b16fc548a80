#pragma once
// Lifts a model off the ground and drops it again for a knock-up buff: it rises with its
// speed and acceleration, hangs at the top for the stay time, falls, and lands at the height
// it started from.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animation;
}

class BeatFlyMotion : public engine::Behaviour {
    ENGINE_COMPONENT(BeatFlyMotion)
public:
    std::uint32_t mBuffId = 0;
    float mDefaultHeigt = 0;
    float mUpSpeed = 0, mUpAccerate = 0, mDownSpeed = 0, mDownAccerate = 0;
    float mStayTime = 0;
    float mCurrentHeight = 0;
    float mLastSpeed = 0, mCurrentSpeed = 0;
    bool mEnable = false;
    float mTotalStatyTime = 0;
    bool bDir = true;
    int mCanBeRecover = 1;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::Animation> mAnimation;

    void OnEnable() override;
    void Update() override;
    void BeatFly(std::uint32_t buffId, const std::string& action, float upSpeed, float upAccerate, float downSpeed,
                 float downAccerate, float stayTime, int canRecover);
    void FallNow() { mStayTime = 0.0001f; }
    void Reset();

private:
    bool animationLooked_ = false;
};
