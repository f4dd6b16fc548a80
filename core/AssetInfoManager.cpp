/*
 * Turns the AssetInfo text into records that can be looked up by name or by number. LoadAssetInfo
 * fetches the text and hands it to Parse, which has AssetInfo::import fill one record per element
 * and files the usable ones in two maps. The records live in the name map; the number map holds
 * names, so a lookup by number takes two steps.
 */
#include "core/AssetInfoManager.h"

#include <pugixml.hpp>

#include "core/ResourcesManager.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace Vantrel::Resource {

bool AssetInfo::import(const pugi::xml_node& element) {
    // Set before any number is checked, so that Parse can quote the name in its log line when this
    // returns false.
    mName = element.attribute("name").value();
    auto index = engine::text::ParseInt32(element.attribute("index").value());
    auto level = engine::text::ParseInt32(element.attribute("level").value());
    auto size = engine::text::ParseInt32(element.attribute("bundlesize").value());
    if (!index || !level || !size) return false;
    mIndex = *index;
    mLevel = *level;
    mSize = *size;
    mDependencys.clear();
    std::string_view depency = element.attribute("depency").value();
    if (!depency.empty()) {
        // "1,2" becomes {1, 2}: the order of the text is the load order and must be kept.
        for (std::string_view piece : engine::text::SplitView(depency, ',')) {
            auto n = engine::text::ParseInt32(piece);
            if (!n) return false;
            mDependencys.push_back(*n);
        }
    }
    return true;
}

void AssetInfoManager::LoadAssetInfo() {
    auto text = ResourcesManager::OpenText("AssetInfo");
    if (!text) {
        engine::Log::Error("The asset index AssetInfo is missing; no bundle dependency is known");
        return;
    }
    Parse(*text);
}

bool AssetInfoManager::Parse(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        engine::Log::Error(std::string("The asset index AssetInfo is not well-formed XML: ") + r.description());
        return false;
    }
    for (pugi::xml_node element : doc.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        AssetInfo info;
        if (!info.import(element)) {
            engine::Log::Error("The asset index AssetInfo has a bad number in the entry of '" + info.mName +
                               "'; the entry is skipped");
            continue;
        }
        // Both keys are checked before either map is touched, which keeps the maps one to one:
        // after name A with number 3, both A with 4 and B with 3 are skipped.
        if (mNameAssetInfos.count(info.mName) || mIndexAssetInfos.count(info.mIndex)) {
            engine::Log::Error("The asset index AssetInfo lists '" + info.mName + "' (number " +
                               std::to_string(info.mIndex) + ") twice; the later entry is skipped");
            continue;
        }
        mIndexAssetInfos.emplace(info.mIndex, info.mName);
        // The key is a copy because the record that holds the name is moved in the same call.
        std::string name = info.mName;
        mNameAssetInfos.emplace(std::move(name), std::move(info));
    }
    return true;
}

// The pointer leads into the map's own record, which stays in place when later inserts rehash the
// map.
const AssetInfo* AssetInfoManager::GetAssetInfo(const std::string& name) const {
    auto it = mNameAssetInfos.find(name);
    return it == mNameAssetInfos.end() ? nullptr : &it->second;
}

const AssetInfo* AssetInfoManager::GetAssetInfo(int index) const {
    auto it = mIndexAssetInfos.find(index);
    return it == mIndexAssetInfos.end() ? nullptr : GetAssetInfo(it->second);
}

}  // namespace Vantrel::Resource
