/*
 * Adds one component type, UINewsGuide, to the engine's registry when called.
 */
#include "tutorial/TutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "tutorial/tips/UINewsGuide.h"

namespace Vantrel {

void RegisterTutorialComponents() { engine::ComponentRegistry::Add<GuideDate::UINewsGuide>(); }

}  // namespace Vantrel
