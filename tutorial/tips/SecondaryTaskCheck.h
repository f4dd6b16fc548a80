#pragma once
// The conditions of the in-battle help tips. A check listens to the situation its tip is
// about and sends the tip's start event (the row's tipevent) when the situation arises and
// its end event (tipevent - 4) when it passes.
#include "battle/GameDefine.h"
#include "core/CEvent.h"

namespace Vantrel::GuideDate {

class SecondaryTaskInfo;

class SecondaryTaskCheckBase {
public:
    virtual ~SecondaryTaskCheckBase() = default;
    virtual void OnEnter(SecondaryTaskInfo* parent) { parentInfo = parent; }
    virtual void AddCheckListener() {}
    virtual void RemoveAddListener() {}
    virtual void OnExcuese() {}
    virtual void OnEnd() {}
    virtual void TaskTriggerCheck() {}

    SecondaryTaskInfo* parentInfo = nullptr;

protected:
    void SendStart() const;
    void SendEnd() const;
};

// A check that listens from OnEnter to OnEnd.
class SecondaryTaskListeningCheck : public SecondaryTaskCheckBase {
public:
    void OnEnter(SecondaryTaskInfo* parent) override {
        SecondaryTaskCheckBase::OnEnter(parent);
        if (!listening_) AddCheckListener();
        listening_ = true;
    }
    void OnEnd() override {
        if (listening_) RemoveAddListener();
        listening_ = false;
    }

private:
    bool listening_ = false;
};

// 20001: the player's CP reached goalCp.
class SecondaryTaskCpEnoughCheck : public SecondaryTaskListeningCheck {
public:
    static constexpr int goalCp = 1500;
    void AddCheckListener() override;
    void RemoveAddListener() override;
    void TaskTrigger(const CEvent& evt);
};

// 20002: the local hero's health is low ("Tag" true), or no longer ("Tag" false).
class SecondaryTaskHpLessCheck : public SecondaryTaskListeningCheck {
public:
    void AddCheckListener() override;
    void RemoveAddListener() override;
    void TaskTrigger(const CEvent& evt);
};

// 20003: the fury gauge turned full; any other fury state ends the tip.
class SecondaryTaskFullFuryCheck : public SecondaryTaskListeningCheck {
public:
    void AddCheckListener() override;
    void RemoveAddListener() override;
    void TaskTrigger(GameDefine::EFuryState state);

    GameDefine::EFuryState curState = GameDefine::EFuryState::eFuryNullState;
};

// 20004: the item shop opened ("Tag" true) or closed ("Tag" false).
class SecondaryTaskOpenShopCheck : public SecondaryTaskListeningCheck {
public:
    void AddCheckListener() override;
    void RemoveAddListener() override;
    void TaskTrigger(const CEvent& evt);
};

}  // namespace Vantrel::GuideDate
