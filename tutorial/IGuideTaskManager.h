#pragma once
// The tutorial task manager: runs the current step of every running tutorial task list.
namespace Vantrel::GuideDate {

class IGuideTaskManager {
public:
    static IGuideTaskManager& Instance();
    void OnUpdate() {}
};

}  // namespace Vantrel::GuideDate
