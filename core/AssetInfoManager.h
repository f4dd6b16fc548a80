#pragma once
// The asset index "AssetInfo" of bundle mode: every bundle asset name with its number, its
// byte size and the numbers of the bundles to load before it, in load order.
//
// File shape:
//   <AnyRoot>
//     <Bundle name="Resources/Guis/LoginWindow.prefab" index="3" level="0" depency="1,2"
//             bundlesize="1234"/>
//   </AnyRoot>
// The list of each bundle names every bundle it needs (a dependency's own list is not
// followed), each before the bundles that need it.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Vantrel::Resource {

class AssetInfo {
public:
    std::string mName;
    int mIndex = 0;
    int mLevel = 0;  // kept, unused
    int mSize = 0;
    std::vector<int> mDependencys;

    // Fills the record from one bundle element; false (record unusable) when a number does
    // not convert.
    bool import(const pugi::xml_node& element);
};

class AssetInfoManager {
public:
    // Reads and parses the asset index.
    void LoadAssetInfo();
    // Parses index text; false, after an engine log line, when it is not well-formed XML.
    // Records with bad numbers or a name or number already listed are logged and skipped.
    bool Parse(std::string_view xml);

    const AssetInfo* GetAssetInfo(const std::string& name) const;
    const AssetInfo* GetAssetInfo(int index) const;
    std::size_t Count() const { return mNameAssetInfos.size(); }

private:
    std::unordered_map<std::string, AssetInfo> mNameAssetInfos;
    std::unordered_map<int, std::string> mIndexAssetInfos;  // number -> name
};

}  // namespace Vantrel::Resource
