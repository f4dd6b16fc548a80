#include "hud/XueTiaoUI.h"

#include "engine/GameObject.h"

void XueTiaoUI::SetVisible(bool val) {
    if (!val) transform()->setLocalPosition(engine::Vector3{5000, 0, 0});
    mNeedUpdate = val;
}
