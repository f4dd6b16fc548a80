#pragma once
// The small windows around team matching: a friend's invitation into a match team (ten
// seconds of frames, then it goes unanswered), the matchmaking server's request to fill
// one place of a forming battle, and the searching panel with its clock, the count of
// players gathered and its cancel button.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace Vantrel::View {

class TeamMatchInvitationWindow : public BaseWindow {
public:
    static constexpr float kShownSeconds = 10;

    TeamMatchInvitationWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void Update(float deltaTime) override;

    std::string mName;
    float mTime = 0;

private:
    void ShowFor(std::string nickName);
    engine::Ref<engine::ui::Label> mTipLabel;
};

class ServerMatchInvitationWindow : public BaseWindow {
public:
    ServerMatchInvitationWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}

    std::uint32_t mMapId = 0;
    std::uint32_t mFightId = 0;

private:
    void ShowFor(std::uint32_t mapId, std::uint32_t fightId);
    void Answer(bool accept);
    engine::Ref<engine::ui::Label> mTipLabel;
};

class TeamMatchSearchingWindow : public BaseWindow {
public:
    TeamMatchSearchingWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override { mIsDownTime = true; }
    void OnDisable() override;
    void Update(float deltaTime) override;

    float mStartTime = 0;
    bool mIsDownTime = false;

private:
    void OnMatchNumber(int count, int maxcount);
    engine::Ref<engine::ui::Label> mTimeLabel, mNumberLabel;
};

}  // namespace Vantrel::View
