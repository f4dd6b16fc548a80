#pragma once
// The names of the objects that the content's layout, prefab and scene files hold. A scripted
// player's wait on a path with a name that none of them holds can never end, so the script
// says so at once instead of waiting out its limit.
//
// The game also names objects itself: a copy of a layout gets "(Clone)", a list's rows are
// numbered or named after ids ("Grid/501", "HeroBox2"). Names are therefore compared without
// their "(Clone)" suffixes and trailing digits, and a name of digits alone always passes.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace vantrel_app {

class LayoutNames {
public:
    // The names of every ".prefab" and ".scene" file under `folder` and its subfolders.
    static LayoutNames Read(const std::string& folder);
    // Those of the resource root, read once per root.
    static const LayoutNames& OfResources();

    // No layout file was found (content from bundles only): nothing can be told apart.
    bool Empty() const { return names_.empty(); }
    // The first name of the slash path that no layout file holds, or none.
    std::optional<std::string> MissingName(std::string_view path) const;

    // A name as compared: "HeroBox2(Clone)" gives "HeroBox".
    static std::string Normalised(std::string_view name);

private:
    std::unordered_set<std::string> names_;
};

}  // namespace vantrel_app
