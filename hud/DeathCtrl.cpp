/*
 * Holds the figures of the current death and passes opening, closing and the rebirth request on.
 * SetTime has to come before Enter, because the window reads the figures when it opens.
 */
#include "hud/DeathCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void DeathCtrl::SetTime(float start, float relieve, std::int64_t money, int num, bool /*isV*/) {
    mRecoveryNums = num;
    mMoney = money;
    mLastTime = relieve;
    mbeforeTime = start / 1000;
}

void DeathCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyDeathEnter); }

void DeathCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyDeathExit); }

void DeathCtrl::SendBtn() { CGLCtrl_GameLogic::Instance().Resurrection(); }

// Resets the stored figures only; no event is sent, so an open window stays open.
void DeathCtrl::Clear() {
    mRecoveryNums = 0;
    mMoney = 0;
    mLastTime = 0;
    mbeforeTime = 0;
}

}  // namespace Vantrel::Ctrl
