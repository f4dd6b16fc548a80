#pragma once
// The system notices the server sends when the player reaches the lobby, kept in display
// order until the next list or the log-out.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/SafeMath.h"

namespace GameDefine {
enum class NoticeIdentify : std::int32_t {
    NoticIdentifyNull = 0,
    NoticIdentifyDiscount = 1,
    NoticIdentifyActivity = 2,
    NoticIdentifyNotify = 3,
};
enum class NoticeState : std::int32_t { NoticNull = 0, NoticeHot = 1, NoticeNew = 2 };
}  // namespace GameDefine

class SystemNoticeData : public Vantrel::Singleton<SystemNoticeData> {
public:
    class SystemNoticeType {
    public:
        std::string mNoticeTitle;
        GameDefine::NoticeIdentify mNoticeIdentify = GameDefine::NoticeIdentify::NoticIdentifyNull;
        GameDefine::NoticeState mNoticeState = GameDefine::NoticeState::NoticNull;
        std::int32_t mNoticeSort = 0;
        // 0 for the newest notice of its priority, one more for each newer one.
        std::int32_t mNoticChildSort = 0;
        std::string mNoticeContent;

        void SetSystemNotice(std::string title, GameDefine::NoticeIdentify identify, GameDefine::NoticeState state,
                             std::int32_t sort, std::string content);
        void SetNoticChildSort(std::int32_t childSort) { mNoticChildSort = engine::SatAdd(childSort, 1); }
    };

    SystemNoticeData() = default;

    void Clear() {
        systemNotList.clear();
        slotsOfSort_.clear();
    }
    // Adds one notice. A notice whose priority no other has goes to the end; one of a
    // priority already present takes the place of the newest notice of that priority,
    // which moves on to the next place of that priority, and so on; the oldest goes to the
    // end. Priorities thus keep the places of their arrival, newest notice first.
    void SetSystemNotList(std::string title, GameDefine::NoticeIdentify identify, GameDefine::NoticeState state,
                          std::int32_t sort, std::string content);
    // Adds the notices of one list, in the order received: the same list as adding them one
    // by one, built in one pass however many share a priority.
    void AddSystemNotices(std::vector<SystemNoticeType> arrivals);

    std::vector<SystemNoticeType> systemNotList;

private:
    // The places in systemNotList that each priority holds, in order.
    std::unordered_map<std::int32_t, std::vector<std::size_t>> slotsOfSort_;
};
