#pragma once
// The local hero's death: the data the death window shows and its opening and closing.
#include <cstdint>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class DeathCtrl : public Vantrel::Singleton<DeathCtrl> {
public:
    // `start`: milliseconds since the server sent the notice; `relieve`: seconds until
    // revival; `money`: price of a bought rebirth; `num`: rebirths left. `isV` is not kept.
    void SetTime(float start, float relieve, std::int64_t money, int num, bool isV);
    void Enter();
    void Exit();
    // The buy-back button: asks the server for a rebirth.
    void SendBtn();
    // Log-out: the account's last death.
    void Clear();

    int mRecoveryNums = 0;     // 0 disables the buy-back button
    std::int64_t mMoney = 0;   // 0 hides the price
    float mLastTime = 0;       // seconds until revival, as received
    float mbeforeTime = 0;     // seconds between the server's sending and the arrival
};

}  // namespace Vantrel::Ctrl
