#pragma once
// The step of a module row's child: its class by step type.
#include <memory>

#include "config/GuideTaskType.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace engine {
class GameObject;
}

namespace Vantrel::GuideDate {

// A new step of the type, not yet entered; none for a type without a step class (the
// pause type 6 and any number outside the step types).
std::shared_ptr<GuideTaskBase> CreateGuideTask(GuideTaskType type, int taskId, engine::GameObject* root);

}  // namespace Vantrel::GuideDate
