/*
 * Builds the text lines by walking object trees depth first, parents before children. Each object
 * gathers what its widget and controls say into one line, and objects with nothing to say get
 * none. Given a root, only that tree is walked; otherwise the windows are collected first and each
 * is walked on its own.
 */
#include "engine/ui/Describe.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

namespace {

bool Shown(const Widget* w) {
    if (!w->isVisible()) return false;
    const Panel* p = Panel::Find(w->transform());
    // A widget with no panel counts as shown once it is visible itself.
    return !p || p->IsVisible(w->worldCorners());
}

void Walk(const GameObject* go, const std::string& path, const std::string& indent, std::vector<std::string>& out) {
    // An inactive object ends the walk for its whole subtree, while a hidden widget below only
    // silences its own line.
    if (!go->activeInHierarchy()) return;
    std::string what;
    auto add = [&](const std::string& s) {
        if (s.empty()) return;
        if (!what.empty()) what += ", ";
        what += s;
    };
    const Widget* w = go->GetComponent<Widget>();
    // Objects without a widget count as visible, so a button on a bare object is still listed.
    bool visible = !w || Shown(w);
    if (w && visible && !go->GetComponent<InputField>()) add(w->Describe());
    if (visible) {
        if (const auto* b = go->GetComponent<Button>(); b && b->enabled()) add(b->DescribeState());
        if (const auto* t = go->GetComponent<Toggle>(); t && t->enabled()) add(t->value() ? "toggle on" : "toggle off");
        if (const auto* in = go->GetComponent<InputField>(); in && in->enabled()) add(in->Describe());
        if (const auto* bar = go->GetComponent<ProgressBar>(); bar && bar->enabled()) add(bar->Describe());
        if (const auto* pl = go->GetComponent<PopupList>(); pl && pl->enabled()) add(pl->Describe());
    }
    // The starting object has an empty path and prints its name, but its children's paths leave
    // that name out: "Menu: ..." is followed by "Ok: ...", not "Menu/Ok: ...".
    if (!what.empty()) out.push_back(indent + (path.empty() ? go->name() : path) + ": " + what);
    bool isInput = go->GetComponent<InputField>() != nullptr;
    for (const Transform* c : go->transform()->children()) {
        const GameObject* child = c->gameObject();
        // An input already says what its label shows.
        if (isInput && child->GetComponent<Label>() && child->transform()->childCount() == 0) continue;
        Walk(child, path.empty() ? child->name() : path + "/" + child->name(), indent, out);
    }
}

}  // namespace

std::vector<std::string> DescribeVisible(const GameObject* root) {
    std::vector<std::string> out;
    if (root) {
        Walk(root, "", "", out);
        return out;
    }
    std::vector<const GameObject*> windows;
    for (UICamera* u : UICamera::list())
        for (const Transform* c : u->transform()->children()) windows.push_back(c->gameObject());
    // With no windows under the UI cameras, the scene's root objects stand in for them.
    if (windows.empty())
        for (GameObject* r : Runtime::Get().RootObjects()) windows.push_back(r);
    for (const GameObject* win : windows) {
        if (!win->activeInHierarchy()) continue;
        std::vector<std::string> lines;
        Walk(win, "", "  ", lines);
        // A window that shows nothing gets no heading either.
        if (lines.empty()) continue;
        out.push_back("[" + win->name() + "]");
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

}  // namespace engine::ui
