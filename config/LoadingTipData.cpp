/*
 * Keeps one shared bag of tip ids and refills it when found empty.
 */
#include "config/LoadingTipData.h"

#include "config/ConfigReader.h"

void LoadingTipData::AddIdList(std::int32_t id) { IdList.push_back(id); }

std::vector<std::int32_t>& LoadingTipData::GetIdList() {
    if (!IdList.empty()) return IdList;
    const auto& tips = ConfigReader::loadingTipXmlInfoDic();
    if (tips.empty()) {
        ConfigReader::LoadingTipXmlInfoDic();  // its reader refills the bag row by row
    } else {
        // Filling the bag after a read too would enter each id twice.
        for (const auto& [id, tip] : tips) IdList.push_back(id);
    }
    return IdList;
}
