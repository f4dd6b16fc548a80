#include "config/SystemNoticeData.h"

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
    for (SystemNoticeType& older : systemNotList) {
        if (older.mNoticeSort == sort) older.SetNoticChildSort(older.mNoticChildSort);
    }
    for (SystemNoticeType& slot : systemNotList) {
        if (carried.mNoticeSort >= slot.mNoticeSort && carried.mNoticChildSort < slot.mNoticChildSort) {
            std::swap(carried, slot);
        }
    }
    systemNotList.push_back(std::move(carried));
}
