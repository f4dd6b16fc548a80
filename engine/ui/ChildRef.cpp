/*
 * Converts between relative paths and objects in a transform tree, in both directions.
 */
#include "engine/ui/ChildRef.h"

#include <vector>

namespace engine::ui {

Transform* ResolveRelative(Transform* from, std::string_view path) {
    Transform* cur = from;
    while (cur && !path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" means "A/B".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Going above the root makes cur null, which ends the loop and returns null.
            cur = cur->parent();
            continue;
        }
        cur = cur->Find(part);
    }
    return cur;
}

std::string RelativePath(const Transform* from, const Transform* to) {
    if (!from || !to) return "?";
    // Walk up from `from` until an ancestor of `to` is reached.
    std::string ups;
    // From A/B to A/C, base B fails and adds "../"; base A then holds the target and gives down =
    // "C", so the result is "../C".
    for (const Transform* base = from; base; base = base->parent()) {
        if (to->IsChildOf(base)) {
            std::vector<const Transform*> chain;
            for (const Transform* t = to; t != base; t = t->parent()) chain.push_back(t);
            std::string down;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!down.empty()) down += '/';
                down += (*it)->gameObject()->name();
            }
            if (ups.empty()) return down;
            // When the target is an ancestor, the trailing slash is dropped: "../" becomes "..".
            return down.empty() ? ups.substr(0, ups.size() - 1) : ups + down;
        }
        ups += "../";
    }
    return "?";
}

}  // namespace engine::ui
