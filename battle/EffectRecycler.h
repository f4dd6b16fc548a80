#pragma once
// Effect records are reused: a battle makes and drops many effects a second, and a new one
// should not cost the heap once the first effects have come and gone. When the last owner of
// an effect lets go, its record is destroyed (whatever it held is let go of at once) but its
// memory, and the memory of its path and name texts, is kept for the next effect of its
// kind, which is built there and starts exactly as a new one does. The shared ownership's
// own record comes from the engine's recycled small blocks. Main thread only, as effects are.
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/RoutineMemory.h"

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_EFFECT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_EFFECT_ASAN 1
#endif
#endif
#ifdef VANTREL_EFFECT_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace Vantrel::Effect {

template <typename T>
class EffectRecycler {
public:
    // A new effect of kind T, as std::make_shared<T>() would give it.
    static std::shared_ptr<T> Make() {
        Spares& spares = Get();
        if (spares.items.empty()) return std::shared_ptr<T>(new T(), Release{}, Allocator{});
        Spare spare = std::move(spares.items.back());
        spares.items.pop_back();
        Unpoison(spare.storage);
        T* effect;
        try {
            effect = ::new (spare.storage) T();
        } catch (...) {
            ::operator delete(spare.storage);
            throw;
        }
        spare.resPath.clear();
        spare.templateName.clear();
        effect->resPath = std::move(spare.resPath);
        effect->templateName = std::move(spare.templateName);
        return std::shared_ptr<T>(effect, Release{}, Allocator{});
    }

private:
    struct Spare {
        void* storage = nullptr;
        std::string resPath;
        std::string templateName;
    };
    struct Spares {
        std::vector<Spare> items;
    };
    using Allocator = engine::detail::RoutineAllocator<T>;

    struct Release {
        void operator()(T* effect) const noexcept {
            Spare spare{effect, std::move(effect->resPath), std::move(effect->templateName)};
            effect->~T();
            try {
                Get().items.push_back(std::move(spare));
                Poison(effect);
            } catch (...) {
                ::operator delete(static_cast<void*>(effect));
            }
        }
    };

    // Never released: effects may be let go of while statics are torn down. What it keeps
    // stays reachable from here, so it is not a leak.
    static Spares& Get() {
        static Spares* spares = new Spares();
        return *spares;
    }

    // A record waiting for reuse is poisoned, so a use after its effect's end is still caught.
    static void Poison([[maybe_unused]] void* storage) {
#ifdef VANTREL_EFFECT_ASAN
        ASAN_POISON_MEMORY_REGION(storage, sizeof(T));
#endif
    }
    static void Unpoison([[maybe_unused]] void* storage) {
#ifdef VANTREL_EFFECT_ASAN
        ASAN_UNPOISON_MEMORY_REGION(storage, sizeof(T));
#endif
    }
};

}  // namespace Vantrel::Effect
