#include "hud/ProgressBarInterface.h"

#include "core/Debugger.h"

void ProgressBarInterface::startProgressBar(float totalTime) {
    barType = BarType::BarSkill;
    mTotalTime = totalTime;
    shown = true;
}

void ProgressBarInterface::startProgressBar(BarType bType, int) {
    Debugger::Log("startProgressBar(BarType bType, int skillID)");
    barType = bType;
    if (bType == BarType::BarAbsorb) mTotalTime = 3;
    shown = true;
}

void ProgressBarInterface::hideProgressBar() { shown = false; }
