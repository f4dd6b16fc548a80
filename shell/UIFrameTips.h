#pragma once
// The offer to watch a room whose player seats are full: the left button asks to join as
// an observer, the right one closes the offer.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class ButtonOnPress;

namespace Vantrel::View {

class UIFrameTips : public engine::Behaviour {
    ENGINE_COMPONENT(UIFrameTips)
public:
    enum class ButtonBtn { LeftButton = 0, RightButton = 1 };

    UIFrameTips() = default;
    UIFrameTips(const UIFrameTips& o)
        : engine::Behaviour(o), RoomID(o.RoomID), PassWord(o.PassWord), PassWordLength(o.PassWordLength) {}

    void SetSendMsg(const std::string& roomid, const std::string& password, int passwordlength);

    void OnEnable() override;
    void OnDisable() override;
    void OnButton(int ie, bool pressed);

    engine::Ref<ButtonOnPress> LeftButton, RightButton;
    std::string RoomID;
    std::string PassWord;
    int PassWordLength = 0;
};

}  // namespace Vantrel::View
