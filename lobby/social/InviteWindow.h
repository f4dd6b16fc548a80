#pragma once
// The friend-request tip: one incoming request at a time, answered with accept or refuse,
// or dropped unanswered after 10 seconds on screen. Right after it switches to another
// request it ignores presses for a moment; its text is laid out once a frame, for the
// newest request, however many arrived since the last frame.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace Vantrel::View {

class InviteWindow : public BaseWindow {
public:
    static constexpr const char* kAskText = " wants to be your friend";

    InviteWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override { isTimeStart = false; }
    void Update(float deltaTime) override;

    // The tip shows the request (switching to it when already shown).
    void InvateEnter(std::uint64_t id, std::string nickName);
    // The shown tip switches to the request with a fresh countdown.
    void UpdataNew(std::uint64_t id, std::string nickName);

    std::uint64_t sGUID = 0;
    std::string tempName;
    float LastTime = 10;
    bool isTimeStart = false;
    std::int64_t timeRelieve = 0;  // wall-clock milliseconds at which the countdown started
    std::int64_t StratTime = 0;    // wall-clock milliseconds at which the layout was built

protected:
    void Redraw(unsigned parts) override;

private:
    static constexpr unsigned kTipsText = 1;

    void StartCountdown();
    void WriteTips();
    void Accept();
    void Cancel();

    engine::Ref<engine::ui::Label> mTips;
};

}  // namespace Vantrel::View
