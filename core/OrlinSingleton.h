#pragma once
// Single instances of scene-component managers: the component found in the loaded scenes,
// or a new one on a hidden object that survives scene loads. A second copy created later
// destroys its own object; the first stays the only one.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

namespace Vantrel {

template <typename T>
class OrlinSingleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* live = instance_.get()) return *live;
        if (T* found = engine::Runtime::Get().FindObjectOfType<T>()) {
            instance_ = found;
            return *found;
        }
        engine::GameObject* go = engine::GameObject::Create(T::StaticTypeName());
        go->setHideFlags(engine::HideFlags::HideAndDontSave);
        T* created = go->AddComponent<T>();  // its creation step registers it
        instance_ = created;
        return *created;
    }
    // The live instance or null; never creates one.
    static T* InstanceIfAny() { return instance_.get(); }

    // Creation step: survive scene loads; a later copy removes itself.
    void Awake() override {
        engine::DontDestroyOnLoad(gameObject());
        T* self = static_cast<T*>(this);
        if (T* live = instance_.get(); live && live != self) {
            engine::Destroy(gameObject());
            return;
        }
        instance_ = self;
    }

protected:
    OrlinSingleton() = default;
    OrlinSingleton(const OrlinSingleton& o) : engine::Behaviour(o) {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Vantrel
