#pragma once
// Records, in order, the bus events a test listens to, and unsubscribes when it goes.
//   testkit::EventRecorder rec;
//   rec.Listen(EGameEvent::eGameEvent_LoginFail);              // no argument
//   rec.Listen<int>(EGameEvent::eGameEvent_CsGetNewHero);      // one argument, kept as text
//   ... rec.Names() == {"eGameEvent_LoginFail", "eGameEvent_CsGetNewHero(100001)"}
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/EnumNames.h"
#include "core/EventCenter.h"

namespace testkit {

class EventRecorder {
public:
    EventRecorder() = default;
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder() {
        for (auto it = removers_.rbegin(); it != removers_.rend(); ++it) (*it)();
    }

    template <typename... A>
    void Listen(EGameEvent id) {
        Callback<A...> cb(this, [this, id](const A&... args) { Record(id, args...); });
        // One lambda type per instantiation: give each its own owner slot so removal is exact.
        EventCenter::AddListener(id, cb);
        removers_.push_back([id, cb] { EventCenter::RemoveListener(id, cb); });
    }

    const std::vector<std::string>& Names() const { return names_; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : names_) n += s == name ? 1 : 0;
        return n;
    }
    void Clear() { names_.clear(); }

private:
    template <typename T>
    static std::string Text(const T& v) {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v;
        } else {
            std::ostringstream o;
            o << v;
            return o.str();
        }
    }
    template <typename... A>
    void Record(EGameEvent id, const A&... args) {
        std::string s = Vantrel::EnumName(id);
        if constexpr (sizeof...(A) > 0) {
            s += "(";
            bool first = true;
            ((s += (first ? "" : ", ") + Text(args), first = false), ...);
            s += ")";
        }
        names_.push_back(std::move(s));
    }

    std::vector<std::string> names_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace testkit
