/*
 * Numbers component types as they are first met, caches the answers to type tests, and links
 * components to their object and the runtime. Enabling an attached behaviour and handling its
 * coroutines go through Runtime, while transform and name are read from the owning object and have
 * fallbacks when there is none.
 */
#include "engine/Component.h"

#include <cstring>
#include <typeindex>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace detail {

TypeFacts LearnType(const Component& c) {
    // Never released: components may still be attached while statics are torn down.
    static auto* known = new std::unordered_map<std::type_index, TypeFacts>();
    const std::type_info& exact = typeid(c);
    auto it = known->find(exact);
    if (it != known->end()) return it->second;
    TypeFacts facts;
    // Numbers start at 1 and follow the order of first use, so they can differ between runs and
    // must not be stored.
    facts.index = static_cast<std::uint32_t>(known->size() + 1);
    const DeclaredType declared = c.DeclaredComponentType();
    // A subclass without the macro answers with its base's facts: trust only the exact type.
    facts.notifies = declared.type && *declared.type == exact ? declared.notifies : kNotifiesAll;
    known->emplace(exact, facts);
    return facts;
}

// Records whether the type numbered `index` matches the kind this cache serves: 1 for yes, -1 for
// no, 0 for not yet asked. The table doubles until the index fits; an empty cache and index 40 go
// 16, 32, 64.
void RememberKind(KindCache& cache, std::uint32_t index, bool isA) {
    if (index >= cache.size) {
        std::uint32_t size = cache.size ? cache.size : 16;
        while (size <= index) size *= 2;
        auto* grown = new signed char[size];
        // The new entries must read as not yet asked before the old answers are copied in.
        std::memset(grown, 0, size);
        if (cache.known) std::memcpy(grown, cache.known, cache.size);
        delete[] cache.known;
        cache.known = grown;
        cache.size = size;
    }
    cache.known[index] = isA ? 1 : -1;
}

}  // namespace detail

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The result is a reference, so the empty name has to outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Behaviour::setEnabled(bool on) {
    if (gameObject() && !gameObject()->isAsset())
        Runtime::Get().SetBehaviourEnabled(this, on);
    else
        enabled_ = on;
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && !gameObject()->isAsset() && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return Runtime::Get().StartRoutine(this, std::move(routine)); }

void Behaviour::StopCoroutine(const Coroutine& c) {
    // Handles that are empty or belong to another behaviour are ignored.
    if (c.data() && c.data()->owner == this) Runtime::Get().StopRoutine(c.data());
}

void Behaviour::StopAllCoroutines() { Runtime::Get().StopRoutinesOf(this); }

}  // namespace engine
