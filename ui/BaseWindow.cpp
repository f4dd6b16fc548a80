#include "ui/BaseWindow.h"

#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/Log.h"
#include "engine/ui/UICamera.h"
#include "ui/WindowManager.h"

namespace Vantrel::View {

void BaseWindow::Show() {
    if (!mRoot && Create()) {
        // A layout built afresh reads the models whole: nothing marked before is stale.
        mDirtyParts = 0;
        InitWidget();
    }
    engine::GameObject* go = mRoot.gameObject();
    if (go && !go->activeSelf()) {
        go->SetActive(true);
        mVisible = true;
        // Reported before the window fills itself, so a page it opens from there (the lobby
        // opens its battle tab) is reported after it.
        WindowManager::NotifyWindow(mWindowType, true);
        OnEnable();
        OnAddListener();
    }
}

void BaseWindow::Hide() {
    engine::GameObject* go = mRoot.gameObject();
    const bool wasVisible = mVisible;
    if (go && go->activeSelf()) {
        // A kept layout shows, when it comes back, what the models held when it went.
        if (mResident) RedrawDirty();
        mDirtyParts = 0;
        OnRemoveListener();
        OnDisable();
        if (mResident) {
            go->SetActive(false);
        } else {
            RealseWidget();
            Destroy();
        }
    }
    mVisible = false;
    if (wasVisible) WindowManager::NotifyWindow(mWindowType, false);
}

bool BaseWindow::Create() {
    if (mRoot) {
        engine::Log::Error("Window Create Error Exist!");
        return false;
    }
    if (mResName.empty()) {
        engine::Log::Error("Window Create Error ResName is empty!");
        return false;
    }
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    if (!cam) {
        engine::Log::Error("Window Create Error GetUiCamera is empty! WindowName = " + mResName);
        return false;
    }
    engine::GameObject* obj = LoadUiResource::LoadRes(cam->transform(), mResName);
    if (!obj) {
        engine::Log::Error("Window Create Error LoadRes WindowName = " + mResName);
        return false;
    }
    mRoot = obj;
    obj->SetActive(false);
    return true;
}

void BaseWindow::Destroy() {
    if (engine::GameObject* go = mRoot.gameObject()) LoadUiResource::DestroyLoad(go);
    mRoot.reset();
    mDirtyParts = 0;
}

void BaseWindow::PreLoad() {
    if (!mRoot && Create()) {
        mDirtyParts = 0;
        InitWidget();
    }
}

void BaseWindow::RedrawDirty() {
    const unsigned parts = mDirtyParts;
    if (parts == 0) return;
    mDirtyParts = 0;
    Redraw(parts);
}

void BaseWindow::DelayDestory() {
    if (mRoot) {
        RealseWidget();
        Destroy();
    }
}

engine::GameObject* BaseWindow::Child(const std::string& path) const {
    engine::Transform* root = mRoot.get();
    if (!root) return nullptr;
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace Vantrel::View
