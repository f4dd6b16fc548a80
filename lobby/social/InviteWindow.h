#pragma once
// The friend-request tip: one request at a time, for ten seconds of the wall clock each,
// accepted or refused; a request left alone leaves the queue unanswered.
#include <cstdint>
#include <string>

#include "core/CTools.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class InviteWindow : public BaseWindow {
public:
    static constexpr float LastTime = 10;

    InviteWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override { isTimeStart = false; }
    void Update(float deltaTime) override;

    std::uint64_t sGUID = 0;
    std::string tempName;
    bool isTimeStart = false;
    CTools::TimePoint timeRelieve{};
    CTools::TimePoint StratTime{};

private:
    void InvateEnter(std::uint64_t id, std::string nickName);
    void UpdataNew(std::uint64_t id, std::string nickName);
    void Take(std::uint64_t id, const std::string& nickName);
};

}  // namespace Vantrel::View
