/*
 * Loads the map table on the first access through Instance() and then answers lookups by id, scene
 * name or battle type. Lookups hand out pointers instead of copies, so callers must not keep them
 * beyond the life of the table's records. No lookup starts a read itself.
 */
#include "config/MapLoadConfig.h"

#include <utility>

#include "config/TableReader.h"

namespace Vantrel {

using namespace ConfigXml;

MapLoadConfig& MapLoadConfig::Instance() {
    // The qualification matters: a plain Instance() would call this function again without end.
    MapLoadConfig& self = Singleton<MapLoadConfig>::Instance();
    if (!self.mRead) {
        // Set before the read so that a throwing ReadConfig is not repeated over a partly filled
        // list.
        self.mRead = true;  // read once, whatever the outcome
        self.ReadConfig("Config/MapLoadCfg");
    }
    return self;
}

void MapLoadConfig::ReadConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(mXmlDoc, xmlFilePath, "MapLoadCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = MapInfo;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"NameCn", S::Set<&R::mName, Text>},
        {"LoadScene", S::Set<&R::mLoadScene, Text>},
        {"MiniMap", S::Set<&R::mMiniMap, Text>},
        {"ACameraPos", S::Set<&R::mACameraPos, Text>},
        {"BCameraPos", S::Set<&R::mBCameraPos, Text>},
        {"ShowPic", S::Set<&R::mShowPic, Text>},
        {"PlayerNum", S::Set<&R::mPlayerNum, Int>},
        {"PlayerMode", S::Set<&R::mPlayerMode, Text>},
        {"CameraType", S::Set<&R::mCameraType, Int>},
        {"IsAI", S::Set<&R::mIsAI, FlagNotZero>},
        {"IsNormal", S::Set<&R::mIsNormal, FlagNotZero>},
        {"IsRank", S::Set<&R::mIsRank, FlagNotZero>},
        {"IsTrain", S::Set<&R::mIsTrain, FlagNotZero>},
        {"IsDungeon", S::Set<&R::mIsDungeon, FlagNotZero>},
        {"ShopID", S::Set<&R::mShopID, Int>},
    };
    ReadRows<R>(
        root, xmlFilePath, "MapID", columns, [](R& r, std::string_view key) { r.mId = UInt(key); },
        [&](R&& r) { mMapList.Add(r.mId, std::move(r)); });
}

const MapInfo* MapLoadConfig::GetMapInfo(std::uint32_t id) const { return mMapList.Find(id); }

// Scans row by row with a case-sensitive comparison; null means that no map uses the scene.
const MapInfo* MapLoadConfig::GetMapInfo(std::string_view name) const {
    for (const auto& [id, info] : mMapList) {
        if (info.mLoadScene == name) return &info;
    }
    return nullptr;
}

std::vector<const MapInfo*> MapLoadConfig::GetMapList(EBattleMatchType type) const {
    // Selects which bool of MapInfo to test; left null, it means no filter.
    bool MapInfo::*flag = nullptr;
    switch (type) {
        case EBattleMatchType::EBMT_None: break;
        case EBattleMatchType::EBMT_Ai: flag = &MapInfo::mIsAI; break;
        case EBattleMatchType::EBMT_Normal: flag = &MapInfo::mIsNormal; break;
        case EBattleMatchType::EBMT_Rank: flag = &MapInfo::mIsRank; break;
        case EBattleMatchType::EBMT_Train: flag = &MapInfo::mIsTrain; break;
        case EBattleMatchType::EBMT_Dungeon: flag = &MapInfo::mIsDungeon; break;
        // Has to return here, because falling through with a null flag would list every map.
        default: return {};
    }
    std::vector<const MapInfo*> list;
    for (const auto& [id, info] : mMapList) {
        // For EBMT_Rank this reads info.mIsRank, so a map with several flags set appears under
        // several types.
        if (!flag || info.*flag) list.push_back(&info);
    }
    return list;
}

}  // namespace Vantrel
