/*
 * Turns XML text into trees of GameObjects and copies such trees. Both parse functions load the
 * text into a pugixml document and walk it recursively: an Object element creates an object,
 * applies its attributes, then attaches the components and children nested in it, while a Prefab
 * element clones a loaded asset and applies its own attributes on top. Failures on the way are
 * thrown as ParseError and caught in the two parse functions, which log one line and return null.
 * A per-thread depth counter, raised during each parse, stops endless prefab nesting.
 */
#include "engine/ObjectXml.h"

#include <pugixml.hpp>

#include "engine/AssetBundle.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// Carries the reason up through the recursion. The catching function puts the source name in
// front, so the throwing code only has to name the object or element at fault.
struct ParseError {
    std::string reason;
};

// Prefabs that include prefabs: guard against a file including itself.
thread_local int g_depth = 0;

std::unique_ptr<GameObject> ParseObject(const pugi::xml_node& node);

// Attributes apply in document order, and error messages use the name the object has by then, so a
// name written first makes them clearer. ParsePrefabRef calls this on a finished clone: attributes
// absent from the element leave the cloned values alone.
void ApplyObjectAttributes(GameObject& go, const pugi::xml_node& node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        std::string_view key = a.name();
        std::string_view value = a.value();
        // Throws, so after a failed conversion the setter is not reached and v is not read unset.
        auto bad = [&] { throw ParseError{"object '" + go.name() + "': bad " + std::string(key) + " '" + std::string(value) + "'"}; };
        if (key == "name") {
            go.setName(std::string(value));
        } else if (key == "active") {
            bool v;
            if (!ParseValue(value, v)) bad();
            go.SetActive(v);
        } else if (key == "layer") {
            int v;
            if (!ParseValue(value, v)) bad();
            go.setLayer(v);
        } else if (key == "tag") {
            go.setTag(std::string(value));
        } else if (key == "position") {
            Vector3 v;
            if (!ParseValue(value, v)) bad();
            go.transform()->setLocalPosition(v);
        } else if (key == "rotation") {
            Vector3 v;
            if (!ParseValue(value, v)) bad();
            go.transform()->setLocalRotation(Quaternion::Euler(v));
        } else if (key == "scale") {
            Vector3 v;
            if (!ParseValue(value, v)) bad();
            go.transform()->setLocalScale(v);
        } else if (key == "path") {
            // prefab reference, handled by the caller
        } else {
            throw ParseError{"object '" + go.name() + "': unknown attribute '" + std::string(key) + "'"};
        }
    }
}

// The property table maps a name to a function that converts the text and writes it into the
// component, returning false when it cannot. An unknown name is an error too, so a misspelt
// property fails the whole file.
void SetProperty(const ComponentType& type, Component& c, std::string_view key, std::string_view value,
                 const std::string& objectName) {
    auto it = type.props.find(std::string(key));
    if (it == type.props.end())
        throw ParseError{"object '" + objectName + "': component " + type.name + " has no property '" + std::string(key) + "'"};
    if (!it->second(c, value))
        throw ParseError{"object '" + objectName + "': component " + type.name + " property '" + std::string(key) +
                         "' cannot take '" + std::string(value) + "'"};
}

// Fills the component completely before attaching it. Until AttachComponent the unique_ptr owns
// it, so a ParseError on the way destroys the half-filled component.
void ParseComponent(GameObject& go, const pugi::xml_node& node) {
    std::string typeName = node.attribute("type").value();
    if (typeName.empty()) throw ParseError{"object '" + go.name() + "': component without a type"};
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) throw ParseError{"object '" + go.name() + "': unknown component type '" + typeName + "'"};
    std::unique_ptr<Component> c = type->create();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        if (std::string_view(a.name()) == "type") continue;
        SetProperty(*type, *c, a.name(), a.value(), go.name());
    }
    // Set elements are applied after the attributes. With text="A" and a Set for text holding B,
    // the property function runs with A and then with B.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "Set")
            throw ParseError{"object '" + go.name() + "': unexpected <" + std::string(child.name()) + "> in a component"};
        SetProperty(*type, *c, child.attribute("name").value(), child.text().get(), go.name());
    }
    go.AttachComponent(std::move(c));
}

std::unique_ptr<GameObject> ParsePrefabRef(const pugi::xml_node& node) {
    std::string path = node.attribute("path").value();
    if (path.empty()) throw ParseError{"<Prefab> without a path"};
    // g_depth counts the parses running on this thread: 16 still passes, 17 throws. The test
    // stands before the lookup, so a reference that is too deep loads nothing.
    if (g_depth > 16) throw ParseError{"prefab '" + path + "' nests too deep (does it include itself?)"};
    // A loaded asset bundle answers before the resource files.
    std::shared_ptr<PrefabAsset> asset = AssetBundle::FindLoaded<PrefabAsset>(path);
    if (!asset) asset = Resources::Load<PrefabAsset>(path);
    if (!asset || !asset->root) throw ParseError{"prefab '" + path + "' not found or not loadable"};
    // The asset's own tree is only read. The element's attributes go onto the clone, so they do
    // not affect other uses of the prefab.
    auto go = CloneAssetTree(asset->root.get());
    ApplyObjectAttributes(*go, node);
    return go;
}

std::unique_ptr<GameObject> ParseObject(const pugi::xml_node& node) {
    auto go = Runtime::CreateAssetObject("GameObject");
    ApplyObjectAttributes(*go, node);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view name = child.name();
        if (name == "Component") {
            ParseComponent(*go, child);
        } else if (name == "Object") {
            auto c = ParseObject(child);
            // Parent first, release after: until the child hangs in the tree, the unique_ptr is
            // its only owner.
            c->transform()->SetParent(go->transform(), false);
            c.release();  // owned through the asset tree
        } else if (name == "Prefab") {
            auto c = ParsePrefabRef(child);
            c->transform()->SetParent(go->transform(), false);
            c.release();
        } else {
            throw ParseError{"object '" + go->name() + "': unexpected element <" + std::string(name) + ">"};
        }
    }
    return go;
}

// The length is passed along and pugixml parses its own copy, so the view needs no terminating
// null. Non-blank text between elements stays in the document as nodes, which is why the walkers
// skip whatever is not an element.
bool LoadDocument(pugi::xml_document& doc, std::string_view xml, std::string_view source) {
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        Log::Error("Cannot load " + std::string(source) + ": " + r.description() + " at offset " +
                   std::to_string(r.offset));
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<GameObject> ParsePrefabXml(std::string_view xml, std::string_view source) {
    // Nodes and the string views taken from them point into doc, so it has to stay alive until the
    // tree is built.
    pugi::xml_document doc;
    if (!LoadDocument(doc, xml, source)) return nullptr;
    pugi::xml_node root = doc.document_element();
    std::string_view rootName = root.name();
    // Raised only once the document has loaded, so the early return above needs no matching
    // decrement.
    ++g_depth;
    try {
        std::unique_ptr<GameObject> go;
        if (rootName == "Object")
            go = ParseObject(root);
        else if (rootName == "Prefab")
            go = ParsePrefabRef(root);
        else
            throw ParseError{"the document element is <" + std::string(rootName) + ">, not <Object>"};
        --g_depth;
        return go;
    } catch (const ParseError& e) {
        --g_depth;
        Log::Error("Cannot load " + std::string(source) + ": " + e.reason);
        return nullptr;
    }
}

std::unique_ptr<ParsedScene> ParseSceneXml(std::string_view xml, std::string_view source) {
    pugi::xml_document doc;
    if (!LoadDocument(doc, xml, source)) return nullptr;
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Scene") {
        Log::Error("Cannot load " + std::string(source) + ": the document element is <" + root.name() + ">, not <Scene>");
        return nullptr;
    }
    // Roots parsed before an error are dropped together with scene: the caller gets the complete
    // list or null.
    auto scene = std::make_unique<ParsedScene>();
    ++g_depth;
    try {
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            if (name == "Object")
                scene->roots.push_back(ParseObject(child));
            else if (name == "Prefab")
                scene->roots.push_back(ParsePrefabRef(child));
            else
                throw ParseError{"unexpected element <" + std::string(name) + "> in a scene"};
        }
    } catch (const ParseError& e) {
        --g_depth;
        Log::Error("Cannot load " + std::string(source) + ": " + e.reason);
        return nullptr;
    }
    --g_depth;
    return scene;
}

// Copies the object's own fields, then its components, then its children by recursion. src must
// not be null, as it is read at once.
std::unique_ptr<GameObject> CloneAssetTree(const GameObject* src) {
    auto go = Runtime::CreateAssetObject(src->name());
    go->setTag(src->tag());
    go->setLayer(src->layer());
    go->setHideFlags(src->hideFlags());
    go->SetActive(src->activeSelf());
    const Transform* st = src->transform();
    go->transform()->setLocalPosition(st->localPosition());
    go->transform()->setLocalRotation(st->localRotation());
    go->transform()->setLocalScale(st->localScale());
    for (const auto& c : src->components()) {
        // A component whose CloneComponent returns null is left out of the copy without an error.
        if (auto copy = c->CloneComponent()) go->AttachComponent(std::move(copy));
    }
    for (Transform* child : st->children()) {
        auto c = CloneAssetTree(child->gameObject());
        c->transform()->SetParent(go->transform(), false);
        c.release();
    }
    return go;
}

}  // namespace engine
