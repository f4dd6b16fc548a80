#pragma once
// The tip of an invitation into a friend's room, shown in the lobby for ten seconds of the
// wall clock: accepting joins the room, declining tells nobody. A newer invitation while it
// is shown takes its place: the tip's text is laid out once a frame, for the newest one,
// however many arrived since the last frame.
#include <string>

#include "core/CTools.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class InviteAddRoomWindow : public BaseWindow {
public:
    static constexpr int LastTime = 10;

    InviteAddRoomWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override { ShowInvitation(); }
    void OnDisable() override {}
    void Update(float deltaTime) override;

    CTools::TimePoint StratTime{};
    CTools::TimePoint timeRelieve{};
    bool isTimeStart = false;
    std::string tempName;

protected:
    void Redraw(unsigned parts) override;

private:
    static constexpr unsigned kInvitationText = 1;

    void Open();
    void ShowInvitation();
    // A new invitation while the tip is shown.
    void SwitchInvitation();
    void OnAccept();
};

}  // namespace Vantrel::View
