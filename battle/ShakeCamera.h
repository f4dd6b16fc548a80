#pragma once
// Shakes the main camera along one axis for a while: the amplitude falls linearly from
// mMaxWave to mMinWave while mPeriod half waves pass. A shake asked for while one runs is
// dropped.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ShakeCamera : public engine::Behaviour {
    ENGINE_COMPONENT(ShakeCamera)
public:
    enum class ShakeOrient { horizontal = 0, vertical = 1, forward = 2 };

    float mPeriod = 2;
    float mOffPeriod = 0;
    ShakeOrient mShakeOrient = ShakeOrient::horizontal;
    float mShakeTime = 10;
    float mMaxWave = 5;
    float mMinWave = 1;
    float mCurTime = 0;
    bool mIsShake = false;
    engine::Vector3 mDefaultPos;
    engine::Vector3 mShakeDir;
    engine::Ref<engine::Transform> mCamerTrans;

    void ShakeScreen(ShakeOrient shakeOrient, float period, float shakeTime, float maxWave, float minWave,
                     float offPeriod);
    engine::Transform* GetTransform();
    void Update() override;
};
