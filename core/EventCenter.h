#pragma once
// The program-wide publish/subscribe bus. Listeners of an id are one combined delegate
// of a single Callback type; a broadcast calls them synchronously, in the order they were
// added, on the caller's thread. There is no queue and no deferred delivery. Main thread
// only; the table lives until the process ends and is never cleared, so whoever
// subscribes removes its own listeners.
//
//   EventCenter::AddListener(EGameEvent::eGameEvent_LoginEnter, Callback<>(this, &LoginWindow::Show));
//   EventCenter::Broadcast(EGameEvent::eGameEvent_LoginEnter);
//   EventCenter::Broadcast<std::uint32_t>(EGameEvent::eGameEvent_RuneQuipUpdate, id, 1, 2);  // explicit types
//   EventCenter::Broadcast(EGameEvent::eGameEvent_GameOver, battleId);  // types of the arguments
//
// Without explicit types a broadcast takes its argument types from the arguments (text
// literals and string views count as strings); explicit types are converted to first. Either way the
// listeners must be exactly Callback<those types>.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/CEvent.h"
#include "core/Callback.h"
#include "core/EGameEvent.h"

class EventCenter {
public:
    class ListenerException : public std::runtime_error {
    public:
        explicit ListenerException(const std::string& msg) : std::runtime_error(msg) {}
    };
    class BroadcastException : public std::runtime_error {
    public:
        explicit BroadcastException(const std::string& msg) : std::runtime_error(msg) {}
    };

    // Subscribes: the handler goes to the end of the call order (added twice, it runs twice).
    // ListenerException when the id's listeners have another delegate type.
    template <typename... A>
    static void AddListener(EGameEvent eventType, const Callback<A...>& handler) {
        AnyCallback& entry = mEventTable()[eventType];
        if (!entry.IsEmpty() && !entry.Holds<Callback<A...>>())
            throw ListenerException(AddMismatchText(eventType, entry.TypeName(), Callback<A...>::TypeName()));
        entry = AnyCallback(entry.Get<Callback<A...>>() + handler);
    }

    // Unsubscribes the last entry equal to the handler (one not subscribed changes nothing);
    // the id is forgotten when its last listener goes. ListenerException when the id is
    // unknown, has no listener, or has listeners of another delegate type.
    template <typename... A>
    static void RemoveListener(EGameEvent eventType, const Callback<A...>& handler) {
        auto& table = mEventTable();
        auto it = table.find(eventType);
        if (it == table.end()) throw ListenerException(RemoveUnknownText(eventType));
        if (it->second.IsEmpty()) throw ListenerException(RemoveNullText(eventType));
        if (!it->second.Holds<Callback<A...>>())
            throw ListenerException(RemoveMismatchText(eventType, it->second.TypeName(), Callback<A...>::TypeName()));
        Callback<A...> rest = it->second.Get<Callback<A...>>() - handler;
        if (rest.IsEmpty()) table.erase(it);
        else it->second = AnyCallback(rest);
    }

    // Calls the id's listeners with the arguments; an id nobody listens to is ignored.
    // BroadcastException, calling nobody, when the listeners are not exactly
    // Callback<A...>. The listeners called are those subscribed when the broadcast
    // starts; an exception from one ends the broadcast and reaches the caller.
    template <typename... A, typename... P>
    static void Broadcast(EGameEvent eventType, P&&... args) {
        if constexpr (sizeof...(A) == 0 && sizeof...(P) != 0) {
            Dispatch<BroadcastArg<P>...>(eventType, Pass<BroadcastArg<P>>(std::forward<P>(args))...);
        } else {
            static_assert(sizeof...(A) == sizeof...(P), "one argument per broadcast type");
            Dispatch<A...>(eventType, Pass<A>(std::forward<P>(args))...);
        }
    }

    // Broadcast of the record under its own id; listeners are Callback<Vantrel::CEvent>.
    static void SendEvent(const Vantrel::CEvent& evt) { Dispatch<Vantrel::CEvent>(evt.eventId, evt); }

    // Number of listener entries of the id (0 when it has none); for checks and tests.
    static std::size_t ListenerCount(EGameEvent eventType);

private:
    template <typename P>
    using BroadcastArg = std::conditional_t<std::is_same_v<std::decay_t<P>, const char*> ||
                                                std::is_same_v<std::decay_t<P>, char*> ||
                                                std::is_same_v<std::decay_t<P>, std::string_view>,
                                            std::string, std::decay_t<P>>;

    // The argument itself when it already has the type; otherwise converted as an
    // implicit conversion would (a string view becomes a string).
    template <typename T, typename P>
    static decltype(auto) Pass(P&& arg) {
        if constexpr (std::is_same_v<std::decay_t<P>, T>) {
            return static_cast<const T&>(arg);
        } else if constexpr (std::is_same_v<T, std::string> && std::is_same_v<std::decay_t<P>, std::string_view>) {
            return std::string(arg);
        } else {
            static_assert(std::is_convertible_v<P&&, T>, "argument does not convert to the broadcast type");
            return static_cast<T>(std::forward<P>(arg));
        }
    }

    template <typename... A>
    static void Dispatch(EGameEvent eventType, const A&... args) {
        auto& table = mEventTable();
        auto it = table.find(eventType);
        if (it == table.end()) return;
        if (!it->second.Holds<Callback<A...>>()) throw BroadcastException(BroadcastMismatchText(eventType));
        // A copy of the list as it is now: listeners may subscribe or unsubscribe meanwhile.
        const Callback<A...> listeners = it->second.Get<Callback<A...>>();
        listeners(args...);
    }

    // For every id that has, or had, a listener: the combined delegate of its listeners
    // (possibly none). Created empty on first use; never destroyed.
    static std::unordered_map<EGameEvent, AnyCallback>& mEventTable();

    static std::string AddMismatchText(EGameEvent id, const std::string& current, const std::string& added);
    static std::string RemoveUnknownText(EGameEvent id);
    static std::string RemoveNullText(EGameEvent id);
    static std::string RemoveMismatchText(EGameEvent id, const std::string& current, const std::string& removed);
    static std::string BroadcastMismatchText(EGameEvent id);
};
