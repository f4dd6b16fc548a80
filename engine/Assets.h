#pragma once
// Assets loaded by path: text, prefab (object tree template), audio clip, animation clip,
// texture. Audio and animation clips are small descriptor files that give what a player
// needs to time them (length, wrap mode, events); nothing is decoded or drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/AssetKind.h"

namespace engine {

class Asset : public Object {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    virtual AssetKind kind() const = 0;

private:
    std::string name_;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
    AssetKind kind() const override { return AssetKind::Text; }
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

private:
    std::string text_;
};

class PrefabAsset : public Asset {
public:
    PrefabAsset(std::string name, std::unique_ptr<GameObject> r) : Asset(std::move(name)), root(std::move(r)) {}
    AssetKind kind() const override { return AssetKind::Prefab; }
    std::unique_ptr<GameObject> root;  // template tree; instantiate copies it
};

class AudioClip : public Asset {
public:
    explicit AudioClip(std::string name, float length = 0) : Asset(std::move(name)), length(length) {}
    AssetKind kind() const override { return AssetKind::AudioClip; }
    float length = 0;  // seconds
    int frequency = 44100;
    int channels = 2;
};

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::string name, float length = 0) : Asset(std::move(name)), length(length) {}
    AssetKind kind() const override { return AssetKind::AnimationClip; }
    float length = 0;
    float frameRate = 30;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;
};

class Texture : public Asset {
public:
    explicit Texture(std::string name) : Asset(std::move(name)) {}
    AssetKind kind() const override { return AssetKind::Texture; }
    int width = 0, height = 0;
};

// Builds an asset of `kind` from file bytes (used for files and for bundle entries).
// Null after a log line naming `source` when the bytes are not a valid asset.
std::shared_ptr<Asset> MakeAsset(AssetKind kind, const std::string& name, const std::string& bytes,
                                 std::string_view source);

}  // namespace engine
