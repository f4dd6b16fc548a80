#include "config/SystemNoticeData.h"

#include <algorithm>
#include <cstdint>
#include <utility>

void SystemNoticeData::SystemNoticeType::SetSystemNotice(std::string title, GameDefine::NoticeIdentify identify,
                                                         GameDefine::NoticeState state, std::int32_t sort,
                                                         std::string content) {
    mNoticeTitle = std::move(title);
    mNoticeIdentify = identify;
    mNoticeState = state;
    mNoticeSort = sort;
    mNoticChildSort = 0;
    mNoticeContent = std::move(content);
}

void SystemNoticeData::SetSystemNotList(std::string title, GameDefine::NoticeIdentify identify,
                                        GameDefine::NoticeState state, std::int32_t sort, std::string content) {
    SystemNoticeType carried;
    carried.SetSystemNotice(std::move(title), identify, state, sort, std::move(content));
    std::vector<std::size_t>& slots = slotsOfSort_[sort];
    for (std::size_t slot : slots) {
        std::swap(carried, systemNotList[slot]);
        carried.SetNoticChildSort(carried.mNoticChildSort);
    }
    slots.push_back(systemNotList.size());
    systemNotList.push_back(std::move(carried));
}

void SystemNoticeData::AddSystemNotices(std::vector<SystemNoticeType> arrivals) {
    if (arrivals.empty()) return;
    // Every notice takes the next place of its priority and each priority then fills its
    // places newest first, which is where one-by-one adding leaves them.
    std::vector<SystemNoticeType> all;  // the held notices by place, then the new ones
    all.reserve(systemNotList.size() + arrivals.size());
    for (SystemNoticeType& n : systemNotList) all.push_back(std::move(n));
    // Of each priority, the notices oldest first: the held ones are newest first by place.
    std::unordered_map<std::int32_t, std::vector<std::size_t>> oldestFirst;
    for (const auto& [sort, slots] : slotsOfSort_) oldestFirst[sort].assign(slots.rbegin(), slots.rend());
    for (SystemNoticeType& n : arrivals) {
        const std::size_t at = all.size();
        oldestFirst[n.mNoticeSort].push_back(at);
        slotsOfSort_[n.mNoticeSort].push_back(at);
        all.push_back(std::move(n));
    }
    systemNotList.clear();
    systemNotList.resize(all.size());
    for (const auto& [sort, slots] : slotsOfSort_) {
        const std::vector<std::size_t>& members = oldestFirst[sort];
        for (std::size_t k = 0; k < slots.size(); ++k) {
            SystemNoticeType& n = all[members[slots.size() - 1 - k]];
            // As many newer notices of its priority as places before its own.
            n.mNoticChildSort = static_cast<std::int32_t>(std::min<std::size_t>(k, INT32_MAX));
            systemNotList[slots[k]] = std::move(n);
        }
    }
}
