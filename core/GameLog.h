#pragma once
// Click counters of the lobby's areas since start-up, reported to the server whenever
// they have changed.
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "core/Singleton.h"

namespace Vantrel {

#define VANTREL_UIEVENTTYPE_LIST(X)  \
    X(UIEventType_None, 0)           \
    X(UIEventType_PersonalInfo, 2)   \
    X(UIEventType_Chat, 3)           \
    X(UIEventType_Mail, 4)           \
    X(UIEventType_System, 5)         \
    X(UIEventType_HomePage, 6)       \
    X(UIEventType_Battle, 7)         \
    X(UIEventType_Market, 8)         \
    X(UIEventType_Friend, 9)         \
    X(UIEventType_Activity, 10)      \
    X(UIEventType_Daily, 11)         \
    X(UIEventType_HeroInfo, 12)      \
    X(UIEventType_Rune, 13)          \
    X(UIEventType_FastMarch, 14)     \
    X(UIEventType_FastAIMarch, 15)   \
    X(UIEventType_WeekCard, 16)      \
    X(UIEventType_Robe, 17)          \
    X(UIEventType_Charge, 18)

class GameLog : public Singleton<GameLog> {
public:
    enum class UIEventType : int { VANTREL_UIEVENTTYPE_LIST(VANTREL_ENUM_MEMBER) };
    // Counters in the order their areas were first clicked (the order they are reported in).
    using Counters = std::vector<std::pair<UIEventType, int>>;

    // Counts one click on the area and marks the counters as changed.
    void AddUIEvent(UIEventType eKey);
    // The running totals when they changed since the last call (and clears the mark);
    // null otherwise. The counters are never reset.
    const Counters* GetCurtUIEvent();
    // Log-out: the clicks counted so far were the account's, not the next one's to report.
    void Clear();

private:
    friend class Singleton<GameLog>;
    GameLog() = default;

    Counters uiEventList;
    bool bFlag = false;
};

VANTREL_DECLARE_ENUM_NAMES(GameLog::UIEventType)

}  // namespace Vantrel
