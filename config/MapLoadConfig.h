#pragma once
// The map-load table "Config/MapLoadCfg": for every battle map its scene, minimap layout,
// camera marks, player count, the kinds of battle it may be chosen for, and its shop.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "config/ConfigDict.h"
#include "core/Singleton.h"

namespace Vantrel {

enum class EBattleMatchType : std::int32_t {
    EBMT_None = 0,
    EBMT_Ai = 1,
    EBMT_Normal = 2,
    EBMT_Rank = 3,
    EBMT_Train = 4,
    EBMT_Dungeon = 5,
};

class MapInfo {
public:
    std::uint32_t mId = 0;
    std::string mName;
    std::string mLoadScene;   // the scene asset is "Scenes/" + this name
    std::string mMiniMap;     // the layout is "Guis/Play/" + this name
    std::string mACameraPos;  // scene object marking side A's camera position
    std::string mBCameraPos;
    std::string mShowPic;
    std::int32_t mPlayerNum = 0;
    std::string mPlayerMode;
    std::int32_t mCameraType = 0;
    bool mIsAI = false;
    bool mIsNormal = false;
    bool mIsRank = false;
    bool mIsTrain = false;
    bool mIsDungeon = false;
    std::int32_t mShopID = 0;
};

class MapLoadConfig : public Singleton<MapLoadConfig> {
public:
    // The single instance. The first access reads "Config/MapLoadCfg"; an error of that
    // read reaches this first caller, and the rows read before it stay.
    static MapLoadConfig& Instance();

    // An empty table (the instance is made through Instance()).
    MapLoadConfig() = default;

    // Reads the table file at the path into mMapList.
    void ReadConfig(std::string_view xmlFilePath);

    const MapInfo* GetMapInfo(std::uint32_t id) const;
    // The first row, in file order, whose scene is exactly `name`.
    const MapInfo* GetMapInfo(std::string_view name) const;
    // A new list, in file order: every row for EBMT_None, the rows flagged for the other
    // kinds, nothing for a value outside the enumeration.
    std::vector<const MapInfo*> GetMapList(EBattleMatchType type) const;

    ConfigDict<std::uint32_t, MapInfo> mMapList;
    pugi::xml_document mXmlDoc;

private:
    bool mRead = false;
};

}  // namespace Vantrel
