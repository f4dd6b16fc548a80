#pragma once
// Base of every window: one object per window type, owned by the window manager. A window
// owns one layout, instantiated under the UI camera, and shows or hides itself when its
// enter and exit events are broadcast on the bus.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/EScenesType.h"
#include "ui/EWindowType.h"

namespace Vantrel::View {

// The root transform of a window's layout; reads as none once the layout object is gone.
class WindowRoot {
public:
    WindowRoot() = default;
    WindowRoot& operator=(engine::GameObject* go) {
        go_ = go;
        return *this;
    }
    engine::Transform* get() const { return go_ ? go_->transform() : nullptr; }
    engine::Transform* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(go_); }
    engine::GameObject* gameObject() const { return go_.get(); }
    void reset() { go_.reset(); }

private:
    engine::Ref<engine::GameObject> go_;
};

class BaseWindow {
public:
    virtual ~BaseWindow() = default;

    // Makes the window visible, instantiating its layout on first use.
    void Show();
    // A resident window keeps its layout inactive; any other loses it.
    void Hide();
    // Instantiates the layout, inactive; false (after one error line) when it cannot.
    bool Create();
    void Destroy();
    // Instantiates the layout and its widgets without showing them.
    void PreLoad();
    // Releases the widgets and destroys the layout, if there is one.
    void DelayDestory();

    EScenesType GetScenseType() const { return mScenesType; }
    bool IsVisible() const { return mVisible; }
    bool IsResident() const { return mResident; }
    engine::Transform* GetRoot() const { return mRoot.get(); }
    EWindowType GetWindowType() const { return mWindowType; }

    // Scene-lifetime listeners (own enter and exit events, parents' exit events).
    virtual void Init() = 0;
    virtual void Realse() = 0;
    // Children of a freshly instantiated layout and their widget handlers.
    virtual void InitWidget() = 0;
    virtual void RealseWidget() = 0;
    // Data events that matter only while visible.
    virtual void OnAddListener() = 0;
    virtual void OnRemoveListener() = 0;
    // Per-show set-up and per-hide clean-up.
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void Update(float /*deltaTime*/) {}

    // Data events mark what of the window went stale instead of redrawing it themselves: the
    // window manager's per-frame step then redraws each marked part once, however many
    // notices arrived since the last frame. `parts` are bits of the window's own choosing.
    void MarkDirty(unsigned parts = kAllParts) { mDirtyParts |= parts; }
    bool IsDirty(unsigned parts = kAllParts) const { return (mDirtyParts & parts) != 0; }
    // Redraws what is marked, now (marks made while redrawing wait for the next frame).
    void RedrawDirty();
    static constexpr unsigned kAllParts = ~0u;

    WindowRoot mRoot;
    EScenesType mScenesType = EScenesType::EST_None;
    std::string mResName;
    bool mResident = false;
    bool mVisible = false;

protected:
    // The child of the layout at `path` (null when the layout or the child is missing).
    engine::GameObject* Child(const std::string& path) const;
    template <typename T>
    T* ChildComponent(const std::string& path) const {
        engine::GameObject* go = Child(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Redraws the marked parts from the models; a part that draws a list rebuilds or
    // re-lays it out here, once.
    virtual void Redraw(unsigned /*parts*/) {}
    // Clears the resident flag, then hides: the layout is destroyed.
    void ParentClose() {
        mResident = false;
        Hide();
    }

private:
    friend class WindowManager;
    EWindowType mWindowType = EWindowType::EWT_LoginWindow;
    bool mInitialised = false;  // Init ran and Realse has not
    unsigned mDirtyParts = 0;
};

}  // namespace Vantrel::View
