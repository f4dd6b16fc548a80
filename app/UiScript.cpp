#include "app/UiScript.h"

#include <sstream>

#include <cstdio>

#include "core/GameState/GameStateManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Describe.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"

namespace vantrel_app {

namespace {
// First word and the rest of the line (rest trimmed).
void Split(const std::string& s, std::string& head, std::string& rest) {
    std::string t(engine::text::Trim(s));
    auto sp = t.find_first_of(" \t");
    head = t.substr(0, sp);
    rest = sp == std::string::npos ? std::string() : std::string(engine::text::Trim(t.substr(sp + 1)));
}
bool Known(const std::string& a) {
    return a == "type" || a == "click" || a == "toggle" || a == "wait" || a == "wait-shown" || a == "wait-hidden" ||
           a == "wait-state" || a == "expect-text" || a == "show" || a == "quit" || a == "drag" || a == "tap";
}

bool IsPassword(const std::string& path) {
    const engine::GameObject* go = engine::ui::UiDriver::Find(path);
    const auto* input = go ? go->GetComponent<engine::ui::InputField>() : nullptr;
    return input && input->inputType == engine::ui::InputType::Password;
}
std::string Stars(const std::string& text) { return std::string(engine::text::Utf16Length(text), '*'); }
// What a typed text looks like in the log: a password stays a row of stars.
std::string Typed(const std::string& path, const std::string& text) {
    return IsPassword(path) ? Stars(text) : "\"" + text + "\"";
}
// "x,y" as a screen point.
bool ScreenPoint(const std::string& text, engine::Vector2& out) {
    return text.find(',') != std::string::npos && engine::ParseValue(text, out);
}

std::string Pixels(engine::Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

enum FingerPhase { kDown, kMove, kUp };
}  // namespace

void UiScript::Finger(int phase, engine::Vector2 at, engine::Vector2 delta) {
    using engine::Input;
    if (!engine::Application::isMobilePlatform()) {
        if (phase == kDown) Input::InjectMouseDown(0, at);
        else if (phase == kMove) Input::InjectMouseMove(at);
        else Input::InjectMouseUp(0, at);
        return;
    }
    engine::Touch t;
    t.fingerId = 0;
    t.position = at;
    t.deltaPosition = delta;
    t.phase = phase == kDown ? engine::TouchPhase::Began
                             : (phase == kMove ? engine::TouchPhase::Moved : engine::TouchPhase::Ended);
    Input::InjectTouch(t);
}

bool UiScript::Drag(const std::string& from, const std::string& rest) {
    std::string offsetText, framesText;
    Split(rest, offsetText, framesText);
    engine::Vector2 offset;
    if (from.empty() || !ScreenPoint(offsetText, offset)) return Fail("drag needs a start and an offset dx,dy");
    int frames = 10;
    if (!framesText.empty()) {
        auto n = engine::text::ParseInt32(framesText);
        if (!n || *n <= 0) return Fail("drag needs a positive number of frames");
        frames = *n;
    }
    if (waited_ == 0) {
        if (!ScreenPoint(from, from_)) {
            auto r = engine::ui::UiDriver::ScreenPointOf(from, from_);
            if (!r) return Fail(r.error);
        }
        engine::Log::Info("[player] drag " + from + " by " + offsetText);
        Finger(kDown, from_, {});
    } else if (waited_ <= frames) {
        const engine::Vector2 step = offset / static_cast<float>(frames);
        Finger(kMove, from_ + step * static_cast<float>(waited_), step);
    } else {
        Finger(kUp, from_ + offset, {});
        return false;  // done
    }
    ++waited_;
    return true;
}

bool UiScript::Tap(const std::string& at) {
    if (at.empty()) return Fail("tap needs a screen point x,y or an object");
    if (waited_ == 0) {
        if (!ScreenPoint(at, from_)) {
            const engine::GameObject* go = engine::GameObject::Find(at);
            if (!go || !go->activeInHierarchy()) return Fail("no object " + at + " in the scene");
            const engine::Camera* cam = engine::Camera::main();
            if (!cam) return Fail("no camera shows " + at);
            const engine::Collider* c = go->GetComponent<engine::Collider>();
            const engine::Vector3 s = cam->WorldToScreenPoint(c ? c->bounds().center : go->transform()->position());
            from_ = {s.x, s.y};
            if (s.z <= 0 || !cam->pixelRect().Contains(from_)) return Fail(at + " is off screen at " + Pixels(from_));
        }
        engine::Log::Info("[player] tap " + at);
        Finger(kDown, from_, {});
        ++waited_;
        return true;
    }
    Finger(kUp, from_, {});
    return false;
}

std::optional<UiScript> UiScript::Parse(const std::string& text, std::string& error) {
    UiScript script;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string head, rest;
        Split(raw, head, rest);
        if (head.empty() || head[0] == '#') continue;
        if (!Known(head)) {
            error = "ui script line " + std::to_string(n) + ": unknown action: " + raw;
            return std::nullopt;
        }
        script.lines_.push_back({n, raw});
    }
    return script;
}

bool UiScript::Fail(const std::string& why) {
    const Line& l = lines_[next_];
    std::string shown(engine::text::Trim(l.text));
    std::string action, rest, path, text;
    Split(shown, action, rest);
    Split(rest, path, text);
    if (action == "type" && IsPassword(path)) shown = "type " + path + " " + Stars(text);
    error_ = "ui script line " + std::to_string(l.number) + ": " + why + ": " + shown;
    finished_ = true;
    return false;
}

bool UiScript::Step() {
    using engine::ui::UiDriver;
    while (!finished_) {
        if (next_ >= lines_.size()) {
            finished_ = true;
            return false;
        }
        std::string action, rest;
        Split(lines_[next_].text, action, rest);
        std::string arg1, arg2;
        Split(rest, arg1, arg2);

        auto timeoutOf = [&](const std::string& s) {
            auto v = engine::text::ParseInt32(s);
            return v && *v > 0 ? *v : kDefaultTimeout;
        };
        if (action == "quit") {
            finished_ = true;
            return false;
        }
        if (action == "wait") {
            auto frames = engine::text::ParseInt32(arg1);
            if (!frames || *frames < 0) return Fail("wait needs a number of frames");
            if (waited_ < *frames) {
                ++waited_;
                return true;
            }
        } else if (action == "wait-shown" || action == "wait-hidden" || action == "wait-state") {
            bool done;
            if (action == "wait-shown") {
                done = UiDriver::IsShown(arg1);
            } else if (action == "wait-hidden") {
                done = !UiDriver::IsShown(arg1);
            } else {
                auto* s = Vantrel::GameState::GameStateManager::Instance().GetCurState();
                done = s && arg1 == Vantrel::GameState::GameStateTypeName(s->GetStateType());
            }
            if (!done) {
                if (waited_ >= timeoutOf(arg2)) return Fail("timed out after " + std::to_string(waited_) + " frames");
                ++waited_;
                return true;
            }
        } else if (action == "click" || action == "toggle") {
            if (arg1.empty()) return Fail("needs a path");
            engine::Log::Info("[player] " + action + " " + arg1);
            auto r = action == "click" ? UiDriver::Click(arg1) : UiDriver::Toggle(arg1);
            if (!r) return Fail(r.error);
        } else if (action == "type") {
            if (arg1.empty()) return Fail("needs a path and a text");
            engine::Log::Info("[player] type " + Typed(arg1, arg2) + " into " + arg1);
            auto r = UiDriver::Type(arg1, arg2);
            if (!r) return Fail(r.error);
        } else if (action == "drag" || action == "tap") {
            const bool more = action == "drag" ? Drag(arg1, arg2) : Tap(arg1);
            if (finished_) return false;  // failed
            if (more) return true;
        } else if (action == "show") {
            const engine::GameObject* root = nullptr;
            if (!arg1.empty() && !(root = UiDriver::Find(arg1))) return Fail("no object at " + arg1);
            const std::string prefix = arg1.empty() ? std::string() : arg1 + "/";
            for (const std::string& line : engine::ui::DescribeVisible(root))
                engine::Log::Info("[screen] " + (line.empty() || line[0] == '[' || line[0] == ' ' ? line : prefix + line));
        } else if (action == "expect-text") {
            auto t = UiDriver::TextOf(arg1);
            if (!t) return Fail("no text at " + arg1);
            if (*t != arg2) return Fail("text is '" + *t + "'");
        }
        // The action is done; the next one runs on the next frame.
        ++next_;
        waited_ = 0;
        return true;
    }
    return false;
}

}  // namespace vantrel_app
