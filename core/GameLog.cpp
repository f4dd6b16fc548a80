#include "core/GameLog.h"

namespace Vantrel {

VANTREL_DEFINE_ENUM_NAMES(GameLog::UIEventType, VANTREL_UIEVENTTYPE_LIST)

void GameLog::AddUIEvent(UIEventType eKey) {
    bFlag = true;
    // At most one entry per area (eighteen): a scan is as quick as a hash here and keeps
    // the first-click order.
    for (auto& entry : uiEventList) {
        if (entry.first == eKey) {
            ++entry.second;
            return;
        }
    }
    uiEventList.emplace_back(eKey, 1);
}

void GameLog::Clear() {
    uiEventList.clear();
    bFlag = false;
}

const GameLog::Counters* GameLog::GetCurtUIEvent() {
    if (!bFlag) return nullptr;
    bFlag = false;
    return &uiEventList;
}

}  // namespace Vantrel
