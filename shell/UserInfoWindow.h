#pragma once
// First-login registration: a nickname input with a dice for random names, a boy/girl
// choice, a strip of head icons for the chosen sex and a commit button that sends the
// nickname, head and sex. A name the rules refuse is never sent.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class InputField;
class Label;
class ScrollView;
class Sprite;
class Toggle;
class Tween;
}  // namespace engine::ui
class ButtonOnPress;

namespace Vantrel::View {

class UserInfoWindow : public BaseWindow {
public:
    static constexpr int sexSelectGroup = 3;
    static constexpr int headListGroup = 2;
    static constexpr const char* nullName = "USERNAME CANNOT BE BLANK";
    static constexpr const char* invalideName = "INVALID NICKNAME";
    static constexpr const char* kHeadLayout = "Guis/Head1";
    static constexpr const char* kInitialName = "ENTER NAME";

    UserInfoWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Whether the typed name may be sent (shows the tip when it may not).
    bool CheckNameInput();
    void RandNickName(int ie, bool pressed);
    void SelectHead(int ie, bool pressed);
    void SubmitRegister(int ie, bool pressed);
    void ResetDefaultInput(engine::GameObject* go, bool selected);
    // A press on the head strip hides the highlight until the touch is released.
    void OnPress(engine::GameObject* go, bool pressed);
    // Shows the arrow toward the side the strip can still be scrolled to.
    void OnDragStart(engine::GameObject* go);

    int isBoy = 1;
    int isGirl = 2;
    bool IsFirstInput = true;
    float during = 0.5f;
    float yTween = -15;
    std::vector<int> headsBoy, headsGirl;
    std::vector<engine::Ref<ButtonOnPress>> headList;
    engine::Ref<engine::GameObject> lastToggle;
    bool inDrag = false;

    engine::Ref<engine::ui::Sprite> spriteHead;
    engine::Ref<engine::GameObject> pass, noPass, tip, view, selectObj, arrowObj, headPanel;
    engine::Ref<engine::ui::ScrollView> scrollView;
    engine::Ref<engine::ui::InputField> nickNameInput;
    engine::Ref<engine::ui::Toggle> boySelect, girlSelect;
    engine::Ref<engine::ui::Label> labelTip, labelTip2;
    engine::Ref<ButtonOnPress> submitBtn, btnDice;
    engine::Ref<engine::GameObject> arrowLeftRight[2];
    engine::Ref<engine::ui::Tween> tween;

private:
    void FindHeroHead();
    void CreateHead();
    void SelectSex(engine::ui::Toggle* toggle);
    void ClearSelectStatue();
    void showHeroHead(const std::vector<int>& list);
    void ShowTip(const char* text);
    void SetSubmitEnabled(bool on);
    void PlaceHighlight(engine::GameObject* item);
    std::string HeadSprite(int headId) const;
    int rows_ = 0;
};

}  // namespace Vantrel::View
