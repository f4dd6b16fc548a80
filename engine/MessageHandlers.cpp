/*
 * Keeps one process-wide table from handler name to entries, one entry per registered type. Put
 * and Remove edit it, and Send and HasReceiver search it by testing each behaviour against the
 * entries' matches function. Handlers run inside Send and may change the table, so Send holds no
 * iterator across a call.
 */
#include "engine/MessageHandlers.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

struct MessageHandlers::Registry {
    struct NameHash {
        using is_transparent = void;
        // Together with is_transparent and equal_to<>, this lets find take a string_view without
        // building a string.
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Entries are shared so that a send in progress keeps the ones it is calling.
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Entry>>, NameHash, std::equal_to<>> byName;
};

MessageHandlers::Registry& MessageHandlers::registry() {
    // Never deleted, so the table stays usable while other static objects are destroyed at exit.
    static auto* r = new Registry();
    return *r;
}

void MessageHandlers::Put(std::string name, Entry entry) {
    auto& list = registry().byName[std::move(name)];
    auto e = std::make_shared<const Entry>(std::move(entry));
    for (auto& old : list)
        if (old->type == e->type) {
            // Replacing in place keeps the entry's position, which matters because Send takes the
            // first match.
            old = std::move(e);
            return;
        }
    list.push_back(std::move(e));
}

void MessageHandlers::Remove(std::string_view name) {
    auto& map = registry().byName;
    if (auto it = map.find(name); it != map.end()) map.erase(it);
}

int MessageHandlers::Send(GameObject* go, std::string_view name, const std::any& argument) {
    if (!go || go->isDestroying() || !go->activeInHierarchy()) return 0;
    auto& map = registry().byName;
    auto it = map.find(name);
    if (it == map.end() || it->second.empty()) return 0;
    Ref<GameObject> keep(go);
    int count = 0;
    for (std::size_t i = 0; keep && i < go->components().size(); ++i) {
        auto* b = go->components()[i]->As<Behaviour>();
        if (!b || !b->isActiveAndEnabled()) continue;
        // Looked up again per behaviour: a handler may register or remove handlers.
        auto found = map.find(name);
        if (found == map.end()) break;
        std::shared_ptr<const Entry> entry;
        // With handlers on both a base and a derived type, the one registered first wins, not the
        // more derived.
        for (const auto& e : found->second)
            if (e->matches(*b)) {
                entry = e;
                break;
            }
        if (!entry) continue;
        // Counted before the call, so a handler that fails still counts as a receiver.
        ++count;
        Runtime::GuardCall(b, "message handler", [&] { entry->invoke(*b, argument); });
    }
    return count;
}

bool MessageHandlers::HasReceiver(const GameObject* go, std::string_view name) {
    if (!go) return false;
    auto& map = registry().byName;
    auto it = map.find(name);
    if (it == map.end()) return false;
    for (const auto& c : go->components()) {
        auto* b = c->As<Behaviour>();
        if (!b) continue;
        for (const auto& e : it->second)
            if (e->matches(*b)) return true;
    }
    return false;
}

}  // namespace engine
