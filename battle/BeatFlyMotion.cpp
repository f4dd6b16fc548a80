/*
 * Flies a model up and back down by integrating a vertical speed each frame. BeatFly stores the
 * start height and the speeds, Update takes the model through rise, stay and fall, and Reset ends
 * the flight and makes the component ready for the next.
 */
#include "battle/BeatFlyMotion.h"

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

void BeatFlyMotion::OnEnable() {
    mTotalStatyTime = 0;
    mEnable = false;
    bDir = true;
    mCanBeRecover = 1;
    mBuffId = 0;
}

void BeatFlyMotion::Reset() {
    mTotalStatyTime = 0;
    mEnable = false;
    bDir = true;
    mCanBeRecover = 1;
    mBuffId = 0;
    mCurrentHeight = mDefaultHeigt;
    engine::Transform* t = mTransform ? mTransform.get() : transform();
    engine::Vector3 p = t->localPosition();
    t->setLocalPosition(engine::Vector3{p.x, mDefaultHeigt, p.z});
}

void BeatFlyMotion::BeatFly(std::uint32_t buffId, const std::string& action, float upSpeed, float upAccerate,
                            float downSpeed, float downAccerate, float stayTime, int canRecover) {
    if (mEnable) {
        // A running flight gives way only if it was started with canRecover 1; otherwise the new
        // call is ignored.
        if (mCanBeRecover != 1) return;
        Reset();
    }
    mBuffId = buffId;
    mCanBeRecover = canRecover;
    mTransform = transform();
    mDefaultHeigt = mCurrentHeight = mTransform->position().y;
    if (downAccerate < 0) engine::Log::Error("downAccerate do not set negative in BeatFly");
    mUpSpeed = upSpeed;
    mUpAccerate = upAccerate;
    mDownSpeed = downSpeed;
    mDownAccerate = downAccerate;
    mLastSpeed = mCurrentSpeed = upSpeed;
    mEnable = true;
    // A zero stay would skip the branch in Update that turns the flight downwards, so a tiny time
    // makes it run for one frame.
    mStayTime = stayTime == 0 ? 0.0001f : stayTime;
    if (action == "0") return;
    // The flag also remembers a failed search, so a model without an Animation is searched only
    // once.
    if (!animationLooked_) {
        mAnimation = GetComponent<engine::Animation>();
        animationLooked_ = true;
    }
    engine::Animation* anim = mAnimation.get();
    // A model without that clip flies all the same, without it.
    if (!anim || !anim->Play(action)) engine::Log::Warning(gameObject()->name() + " has no clip " + action + " to fly with");
}

void BeatFlyMotion::Update() {
    if (!mEnable) return;
    const float dt = engine::Time::deltaTime();
    // At the top the model hangs while the fall speed is set. A stay of 0.5 s at 0.2 s a frame
    // holds it for three frames.
    if (mCurrentSpeed <= 0 && mTotalStatyTime < mStayTime) {
        mLastSpeed = mCurrentSpeed = -mDownSpeed;
        mTotalStatyTime += dt;
        bDir = false;
        return;
    }
    const float v = bDir ? mCurrentSpeed + mUpAccerate * dt : mCurrentSpeed - mDownAccerate * dt;
    // Uses the mean of the old and new speed: from 10 to 8 over 0.1 s climbs 0.9.
    mCurrentHeight += (v + mLastSpeed) * dt * 0.5f;
    mCurrentSpeed = mLastSpeed = v;
    engine::Transform* t = mTransform ? mTransform.get() : transform();
    engine::Vector3 p = t->position();
    t->setPosition(engine::Vector3{p.x, mCurrentHeight, p.z});
    if (mCurrentHeight < mDefaultHeigt) Reset();
}
