/*
 * Reads the preload list into per-hero effects, scene effects and UI tips, then warms them by
 * taking instances from the pool and giving them back. Pool access goes through the hooks in
 * mPool, which the constructor binds to GameObjectPool and SetPool can replace. Init has to run
 * before PreLoad or AddPreLoadRoleEffect, because both work only from the lists it fills.
 */
#include "config/ReadPreLoadConfig.h"

#include <utility>

#include "config/ConfigAssets.h"
#include "config/TableReader.h"
#include "core/Debugger.h"
#include "core/Errors.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"

using namespace Vantrel::ConfigXml;

ReadPreLoadConfig::ReadPreLoadConfig() {
    using Vantrel::GameObjectPool;
    using Vantrel::PoolObjectType;
    using Handle = engine::Ref<engine::GameObject>;
    // The pointer form of any_cast yields null for an empty or foreign value instead of throwing,
    // so the hooks below see a failed load as a null object.
    auto object = [](const std::any& instance) -> engine::GameObject* {
        const Handle* h = std::any_cast<Handle>(&instance);
        return h ? h->get() : nullptr;
    };
    mPool.GetGO = [](const std::string& path) -> std::any {
        engine::GameObject* go = GameObjectPool::Instance().GetGO(path);
        // A null object becomes an empty any rather than a handle holding null, so has_value()
        // tells whether the asset loaded.
        return go ? std::any(Handle(go)) : std::any();
    };
    mPool.SetName = [object](const std::any& instance, const std::string& name) {
        if (engine::GameObject* go = object(instance)) go->setName(name);
    };
    mPool.ReleaseEffect = [object](const std::string& path, const std::any& instance) {
        GameObjectPool::Instance().ReleaseGO(path, object(instance), PoolObjectType::POT_Effect);
    };
    mPool.ReleaseUITip = [object](const std::string& name, const std::any& instance) {
        GameObjectPool::Instance().ReleaseGO(name, object(instance), PoolObjectType::POT_UITip);
    };
}

void ReadPreLoadConfig::Init() { LoadConfig("Config/PreLoad"); }

void ReadPreLoadConfig::LoadConfig(std::string_view xmlFilePath) {
    std::optional<std::string> text = ConfigAssets::LoadTableText(xmlFilePath);
    if (!text) return;
    Parse(xmlDoc, *text, xmlFilePath);
    pugi::xml_node root = xmlDoc.document_element();
    // Another root element ends the load quietly with the lists unchanged.
    if (std::string_view(root.name()) != "PreloadEffect") return;

    const std::string context = std::string(xmlFilePath) + ": ";
    if (pugi::xml_node roles = root.child("Roles")) {
        for (pugi::xml_node hero = roles.first_child(); hero; hero = hero.next_sibling()) {
            try {
                if (hero.type() != pugi::node_element) ThrowNotElement(hero, "among the heroes");
                pugi::xml_attribute id = hero.attribute("id");
                if (!id) throw FormatError("a hero without its id");
                std::int32_t heroId = Int(id.value());
                std::vector<std::string> paths;
                for (pugi::xml_node node = hero.first_child(); node; node = node.next_sibling()) {
                    paths.push_back(NodeText(node));
                }
                // Added only after all children of the hero were read, so a bad child leaves no
                // half-filled hero; heroes before it stay.
                roleFile.Add(heroId, std::move(paths));
            } catch (...) {
                RethrowWithContext(context);
            }
        }
    }
    if (pugi::xml_node scene = root.child("Scene")) {
        for (pugi::xml_node node = scene.first_child(); node; node = node.next_sibling()) {
            sceneFile.push_back(NodeText(node));
        }
    }
    if (pugi::xml_node tips = root.child("UITips")) {
        for (pugi::xml_node node = tips.first_child(); node; node = node.next_sibling()) {
            uiTips.push_back(NodeText(node));
        }
    }
}

void ReadPreLoadConfig::WarmEffect(const std::string& path) {
    // Calling an empty std::function throws, so a pool set without these hooks turns the warm-up
    // into a no-op.
    if (!mPool.GetGO || !mPool.ReleaseEffect) return;
    std::any instance = mPool.GetGO(path);
    mPool.ReleaseEffect(path, instance);
}

void ReadPreLoadConfig::PreLoad() {
    // The work list is this load's scene list. Warming it again for every earlier load (the
    // list grew by one copy per scene load until the login scene) only took and gave back
    // the same instances again, and kept as many faded trail effects as there had been loads.
    allFiles.assign(sceneFile.begin(), sceneFile.end());
    for (const std::string& path : allFiles) WarmEffect(path);

    if (!mPool.GetGO || !mPool.ReleaseUITip) return;
    // All tips are taken before any is given back, so a tip listed twice leaves two
    // idle instances.
    std::vector<std::any> taken;
    taken.reserve(uiTips.size());
    for (const std::string& path : uiTips) {
        std::any instance = mPool.GetGO(path);
        // The tip gets its path as object name, the same string it is released under below. An
        // asset that did not load has nothing to rename.
        if (mPool.SetName && instance.has_value()) mPool.SetName(instance, path);
        // Empty instances are kept as well, so that taken[i] always belongs to uiTips[i] in the
        // release loop.
        taken.push_back(std::move(instance));
    }
    for (std::size_t i = 0; i < uiTips.size(); ++i) mPool.ReleaseUITip(uiTips[i], taken[i]);
}

void ReadPreLoadConfig::AddPreLoadRoleEffect(std::int32_t heroId) {
    const std::vector<std::string>* paths = roleFile.Find(heroId);
    if (!paths) {
        Debugger::LogError("PreLoadRoleEffect hero is not exist id = " + std::to_string(heroId));
        return;
    }
    // Effects are taken and released one at a time, so a path listed twice can be served by the
    // same idle instance.
    for (const std::string& path : *paths) WarmEffect(path);
}

// Only the work list goes; the lists read from the file stay, and the next PreLoad refills it from
// sceneFile.
void ReadPreLoadConfig::Clear() { allFiles.clear(); }
