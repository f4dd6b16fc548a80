/*
 * Moves the object's own transform by a damped sine offset around the local position it had when
 * the shake was asked for. ShakeScreen stores the wave's parameters, the rest position and the
 * axis, then raises mIsShake. From then on Update places the transform each frame until mCurTime
 * has passed mShakeTime.
 */
#include "battle/ShakeCamera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

engine::Transform* ShakeCamera::GetTransform() {
    if (!mCamerTrans) mCamerTrans = transform();
    return mCamerTrans.get();
}

void ShakeCamera::ShakeScreen(ShakeOrient shakeOrient, float period, float shakeTime, float maxWave, float minWave,
                              float offPeriod) {
    engine::Transform* t = GetTransform();
    // A second request must not get through: mDefaultPos would then be taken from an already
    // displaced transform.
    if (mIsShake || !t) return;
    mShakeOrient = shakeOrient;
    mPeriod = period;
    mShakeTime = shakeTime;
    mMaxWave = maxWave;
    mMinWave = minWave;
    mOffPeriod = offPeriod;
    mDefaultPos = t->localPosition();
    switch (shakeOrient) {
        // The cross product is shorter than 1 when the view is tilted, so it is normalised to keep
        // the amplitude in mMaxWave's units.
        case ShakeOrient::horizontal: mShakeDir = engine::Vector3::Cross(engine::Vector3::up(), t->forward()).normalized(); break;
        case ShakeOrient::vertical: mShakeDir = engine::Vector3::up(); break;
        case ShakeOrient::forward: mShakeDir = t->forward(); break;
    }
    mIsShake = true;
}

void ShakeCamera::Update() {
    if (!mIsShake) return;
    engine::Transform* t = GetTransform();
    if (!t) return;
    // A shake time of 0 counts as finished, which avoids the division by zero.
    const float f = mShakeTime != 0 ? mCurTime / mShakeTime : 1;
    // With the default values, 2.5 s into the 10 s, f is 0.25, the amplitude is 5 - 0.25 * 4 = 4
    // and the sine is sin(pi / 2) = 1, so the offset is 4.
    const float wave = (mMaxWave - f * (mMaxWave - mMinWave)) * std::sin(f * mPeriod * engine::kPi + mOffPeriod * engine::kPi);
    // The vertical shake pins only y to the rest position; x and z come from the current position,
    // so other movement of the camera on the ground plane survives.
    if (mShakeOrient == ShakeOrient::vertical) {
        engine::Vector3 cur = t->localPosition();
        t->setLocalPosition(engine::Vector3{cur.x + wave * mShakeDir.x, mDefaultPos.y + wave * mShakeDir.y,
                                            cur.z + wave * mShakeDir.z});
    } else {
        t->setLocalPosition(mDefaultPos + mShakeDir * wave);
    }
    mCurTime += engine::Time::deltaTime();
    if (mCurTime > mShakeTime) {
        mIsShake = false;
        // The next shake must start at f = 0, and ShakeScreen does not reset the clock.
        mCurTime = 0;
    }
}
