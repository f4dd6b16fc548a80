#pragma once
// A text picture of what a player would see: one line per shown object that shows
// something (a visible, unclipped widget, a button, a toggle, an input, a bar, a popup),
// as "path: what" with the path relative to `root`. With no root, every active window
// under the UI cameras is listed, each as "[Name]" followed by its lines indented by two
// spaces. Label texts are printed without their colour markup.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

std::vector<std::string> DescribeVisible(const GameObject* root = nullptr);

}  // namespace engine::ui
