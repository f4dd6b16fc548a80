#pragma once
// What a started step of the lobby UI guide shows inside the shared guide layout: the mask
// that darkens the screen with the widgets to press raised above it, a paged text tip, a
// blinking tip and a moving tip. Everything raised gets its old depth (or loses the widget it
// was lent) back when the mask goes.
//
// The steps of trigger lines (IGuideTriggerTaskEffect) end by themselves once their text
// shows: on the next touch (a mouse press off phones) or after ShowTime seconds.
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "engine/Object.h"

class IGuideData;
class IGuideManagerData;
class ButtonOnPress;

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace Vantrel::GuideDate {

class IGuideTaskEffect {
public:
    static constexpr float shakeDuring = 0.5f;
    static constexpr int markDepthAdd = 1000;

    IGuideTaskEffect(const IGuideManagerData* parentData, int id);
    virtual ~IGuideTaskEffect();
    IGuideTaskEffect(const IGuideTaskEffect&) = delete;
    IGuideTaskEffect& operator=(const IGuideTaskEffect&) = delete;

    // Shows the step's tips.
    virtual void OnEnter();
    virtual void ShowTextTip();
    // The per-frame tick while the step's line is open.
    virtual void OnExecute() {}

    void ShowShakeTip();
    void ShowFlashTip();
    void TurnTextPage(int index, bool isPress);
    // Raises the objects (and the text tip) above the shown mask, or lowers what was raised
    // and hides the mask.
    void ShowMark(bool show, const std::vector<engine::GameObject*>* objList);
    // Hides the tips.
    void OnEnd();

    // The guide layout, loaded under the UI camera when missing or destroyed.
    engine::GameObject* objParent();

    int taskId = -1;
    const IGuideData* taskData = nullptr;
    const IGuideManagerData* pData = nullptr;
    engine::Ref<engine::GameObject> objP;
    engine::Ref<engine::GameObject> objLabel;
    engine::Ref<engine::ui::Label> labelContent;
    engine::Ref<engine::ui::Label> labelTip;
    engine::Ref<ButtonOnPress> btnNext;
    int countText = 0;
    engine::Ref<engine::GameObject> objShake;
    engine::Ref<engine::GameObject> objFlash;
    // The raised objects in the order raised: the depth each had, and whether it had a
    // widget of its own.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> objmDepth;
    std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> objWidget;

protected:
    // The object at `path` inside the guide layout, or null (logged).
    engine::GameObject* LayoutChild(const std::string& path);

private:
    bool pageHandlerAdded_ = false;
    Callback<int, bool> onPage_{this, &IGuideTaskEffect::TurnTextPage};
};

class IGuideTriggerTaskEffect : public IGuideTaskEffect {
public:
    static constexpr double ShowTime = 10.0;

    using IGuideTaskEffect::IGuideTaskEffect;
    void ShowTextTip() override;
    void OnExecute() override;

    double startTime = 0;  // real time since start-up, when the text tip was shown
    bool canCheckTriggerEnd = false;
};

}  // namespace Vantrel::GuideDate
