/*
 * Turns raw file bytes into a typed asset chosen by kind. MakeAsset is the entry point: text
 * passes straight through, prefabs go to ParsePrefabXml, and the two clip kinds are read from
 * small XML descriptors. For those, ParseDescriptor checks the document before any attribute is
 * read, then ReadAttr and ParseWrapMode fill a fresh clip. A failure at any of these steps gives
 * null, so callers never see a half-filled clip.
 */
#include "engine/Assets.h"

#include <pugixml.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ObjectXml.h"

namespace engine {

namespace {

bool ParseDescriptor(pugi::xml_document& doc, const std::string& bytes, std::string_view source,
                     const char* rootName) {
    auto r = doc.load_buffer(bytes.data(), bytes.size());
    if (!r) {
        Log::Error("Cannot load " + std::string(source) + ": " + r.description());
        return false;
    }
    // Comparing through string_view checks the characters, not the pointers. The match is exact,
    // so audioclip is refused where AudioClip is expected.
    if (std::string_view(doc.document_element().name()) != rootName) {
        Log::Error("Cannot load " + std::string(source) + ": the document element is not <" + rootName + ">");
        return false;
    }
    return true;
}

template <typename T>
bool ReadAttr(const pugi::xml_node& n, const char* key, T& out, std::string_view source) {
    pugi::xml_attribute a = n.attribute(key);
    // An absent attribute is a success and leaves out alone, so the clip's own default stands: no
    // frequency means 44100.
    if (!a) return true;
    if (!ParseValue(a.value(), out)) {
        Log::Error("Cannot load " + std::string(source) + ": bad " + key + " '" + a.value() + "'");
        return false;
    }
    return true;
}

bool ParseWrapMode(std::string_view s, WrapMode& out) {
    // pugixml gives an empty string for a missing attribute, so a clip without wrapMode lands
    // here.
    if (s.empty() || s == "Default") out = WrapMode::Default;
    else if (s == "Once" || s == "Clamp") out = WrapMode::Once;
    else if (s == "Loop") out = WrapMode::Loop;
    else if (s == "PingPong") out = WrapMode::PingPong;
    else if (s == "ClampForever") out = WrapMode::ClampForever;
    else return false;
    return true;
}

}  // namespace

std::shared_ptr<Asset> MakeAsset(AssetKind kind, const std::string& name, const std::string& bytes,
                                 std::string_view source) {
    switch (kind) {
        case AssetKind::Text:
        case AssetKind::Any:
            return std::make_shared<TextAsset>(name, bytes);
        case AssetKind::Prefab: {
            auto root = ParsePrefabXml(bytes, source);
            if (!root) return nullptr;
            return std::make_shared<PrefabAsset>(name, std::move(root));
        }
        case AssetKind::AudioClip: {
            pugi::xml_document doc;
            if (!ParseDescriptor(doc, bytes, source, "AudioClip")) return nullptr;
            auto clip = std::make_shared<AudioClip>(name);
            auto n = doc.document_element();
            // The chain stops at the first bad value, so one failure logs one line.
            if (!ReadAttr(n, "length", clip->length, source) || !ReadAttr(n, "frequency", clip->frequency, source) ||
                !ReadAttr(n, "channels", clip->channels, source))
                return nullptr;
            if (clip->length < 0) {
                Log::Error("Cannot load " + std::string(source) + ": negative length");
                return nullptr;
            }
            return clip;
        }
        case AssetKind::AnimationClip: {
            pugi::xml_document doc;
            if (!ParseDescriptor(doc, bytes, source, "AnimationClip")) return nullptr;
            auto clip = std::make_shared<AnimationClip>(name);
            auto n = doc.document_element();
            if (!ReadAttr(n, "length", clip->length, source) || !ReadAttr(n, "frameRate", clip->frameRate, source))
                return nullptr;
            if (!ParseWrapMode(n.attribute("wrapMode").value(), clip->wrapMode)) {
                Log::Error("Cannot load " + std::string(source) + ": bad wrapMode '" + n.attribute("wrapMode").value() + "'");
                return nullptr;
            }
            // Events keep document order; they are not sorted by time. A missing function or
            // string becomes empty, while a bad number rejects the whole clip.
            for (auto e : n.children("Event")) {
                AnimationEvent ev;
                if (!ReadAttr(e, "time", ev.time, source) || !ReadAttr(e, "float", ev.floatParameter, source) ||
                    !ReadAttr(e, "int", ev.intParameter, source))
                    return nullptr;
                ev.functionName = e.attribute("function").value();
                ev.stringParameter = e.attribute("string").value();
                clip->events.push_back(std::move(ev));
            }
            return clip;
        }
        // The bytes are not read; width and height stay 0.
        case AssetKind::Texture:
            return std::make_shared<Texture>(name);
        // Scenes are kept as raw text, so the result reports its kind as Text, not Scene.
        case AssetKind::Scene:
            return std::make_shared<TextAsset>(name, bytes);
    }
    return nullptr;
}

}  // namespace engine
