#pragma once
// The one XML file format for layouts, prefabs and scenes.
//
//   <Object name="LoginWindow" active="1" layer="5" tag="Untagged"
//           position="0,0,0" rotation="0,0,0" scale="1,1,1">
//     <Component type="UILabel" text="Hello" fontSize="20">
//       <Set name="text">long or multi-line values may go in an element</Set>
//     </Component>
//     <Object name="Child"> ... </Object>
//     <Prefab path="Guis/Common/Button" name="OkButton" active="1" position="0,-40,0"/>
//   </Object>
//
// A scene file is <Scene> holding <Object> and <Prefab> elements: its top-level objects.
// rotation is Euler degrees. Every attribute is optional except a component's type.
// A file with any error (bad XML, unknown component type or property, a value that does not
// convert, a missing prefab) yields no object and one log line naming the file and the reason.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

struct ParsedScene {
    std::vector<std::unique_ptr<GameObject>> roots;
};

// An asset (template) object tree from the text of a prefab file; null after logging.
std::unique_ptr<GameObject> ParsePrefabXml(std::string_view xml, std::string_view source);
std::unique_ptr<ParsedScene> ParseSceneXml(std::string_view xml, std::string_view source);
// Deep copy of an asset tree into a new asset tree.
std::unique_ptr<GameObject> CloneAssetTree(const GameObject* src);

}  // namespace engine
