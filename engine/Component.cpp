#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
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
    if (c.data() && c.data()->owner == this) Runtime::Get().StopRoutine(c.data());
}

void Behaviour::StopAllCoroutines() { Runtime::Get().StopRoutinesOf(this); }

}  // namespace engine
