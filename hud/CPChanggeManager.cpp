#include "hud/CPChanggeManager.h"

#include "core/AudioManager.h"

void CPChanggeManager::CreateCPAdd(int count) {
    if (count == 0) return;
    Vantrel::AudioManager::Instance().GetMoneyAudio();
    shown.push_back(count);
}
