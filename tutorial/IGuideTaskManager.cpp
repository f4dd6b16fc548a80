#include "tutorial/IGuideTaskManager.h"

namespace Vantrel::GuideDate {

IGuideTaskManager& IGuideTaskManager::Instance() {
    static IGuideTaskManager* instance = new IGuideTaskManager();
    return *instance;
}

}  // namespace Vantrel::GuideDate
