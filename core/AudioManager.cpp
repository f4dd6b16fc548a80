#include "core/AudioManager.h"

namespace Vantrel {

namespace {
AudioManager*& Slot() {
    static AudioManager* instance = nullptr;
    return instance;
}
}  // namespace

AudioManager& AudioManager::Instance() {
    if (!Slot()) Slot() = new AudioManager();
    return *Slot();
}

bool AudioManager::HasInstance() { return Slot() != nullptr; }

}  // namespace Vantrel
