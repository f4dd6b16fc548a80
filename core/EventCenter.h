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
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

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
        Listeners& l = mEventTable()[eventType];
        l.known = true;
        if (l.live > 0 && !l.Holds(typeid(Callback<A...>)))
            throw ListenerException(AddMismatchText(eventType, l.typeName(), Callback<A...>::TypeName()));
        if (!handler.list_) return;
        l.type = &typeid(Callback<A...>);
        l.typeName = &Callback<A...>::TypeName;
        for (const auto& e : *handler.list_) l.Append(e);
    }

    // Unsubscribes the last entry equal to the handler (one not subscribed changes nothing);
    // the id is forgotten when its last listener goes. ListenerException when the id is
    // unknown, has no listener, or has listeners of another delegate type.
    template <typename... A>
    static void RemoveListener(EGameEvent eventType, const Callback<A...>& handler) {
        auto& table = mEventTable();
        auto it = table.find(eventType);
        if (it == table.end() || !it->second.known) throw ListenerException(RemoveUnknownText(eventType));
        Listeners& l = it->second;
        if (l.live == 0) throw ListenerException(RemoveNullText(eventType));
        if (!l.Holds(typeid(Callback<A...>)))
            throw ListenerException(RemoveMismatchText(eventType, l.typeName(), Callback<A...>::TypeName()));
        if (!handler.list_) return;
        const auto& entries = *handler.list_;
        if (entries.size() == 1) {
            l.RemoveLast(*entries.front());
        } else {
            std::vector<const Vantrel::detail::CallbackEntry*> run;
            run.reserve(entries.size());
            for (const auto& e : entries) run.push_back(e.get());
            l.RemoveLastRun(run);
        }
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

    // The listeners of one id, in call order. Subscribing appends; unsubscribing leaves a
    // hole where the entry was, so that a broadcast running meanwhile still calls the
    // entries that were there when it started (a removed one whose turn has not come, as a
    // copy of the list taken at the start would) and never those added since. Holes are
    // closed once no broadcast of the id runs and they outnumber the listeners, so both
    // cost a constant amount on average, however many listeners there are; a long list is
    // indexed by target and method, so that taking out any of its entries is as cheap.
    struct Listeners {
        using Entry = Vantrel::detail::CallbackEntry;
        struct Slot {
            std::shared_ptr<const Entry> entry;  // null once removed and no longer needed
            std::uint64_t removedAt = 0;         // the bus's step of the removal; 0 while subscribed
        };
        // The index: an open-addressing table of the subscribed slots by a hash of their
        // target and method (linear probing, at most half full).
        struct Cell {
            std::uint32_t slot = 0;  // the slot's place plus one; 0 for an empty cell
            std::uint32_t hash = 0;
        };

        bool known = false;  // in the table: it has, or had and holds an empty entry
        const std::type_info* type = nullptr;
        std::string (*typeName)() = nullptr;
        std::vector<Slot> slots;
        std::size_t live = 0;
        std::size_t holes = 0;
        std::size_t held = 0;  // holes whose entry a running broadcast may still call
        int broadcasting = 0;  // broadcasts of this id running now
        bool indexed = false;
        std::vector<Cell> index;
        std::size_t indexUsed = 0;

        bool Holds(const std::type_info& t) const { return type != nullptr && *type == t; }
        void Append(std::shared_ptr<const Entry> e);
        // Removes the last subscribed entry equal to `e`; none is no error.
        void RemoveLast(const Entry& e);
        // Removes the last run of subscribed entries equal to `run`, entry by entry.
        void RemoveLastRun(const std::vector<const Entry*>& run);
        // After the last running broadcast of the id: drops what removed entries held and
        // closes the holes when they have become many.
        void Tidy();

    private:
        static std::uint32_t HashOf(const Entry& e);
        void IndexAdd(std::uint32_t hash, std::size_t pos);
        void IndexErase(std::size_t cell);
        void Take(std::size_t pos);
        // Closes the holes (no broadcast of the id may run) and indexes the list again.
        void Close();
        void Rebuild();
    };

    template <typename... A>
    static void Dispatch(EGameEvent eventType, const A&... args) {
        auto& table = mEventTable();
        auto it = table.find(eventType);
        if (it == table.end() || !it->second.known) return;
        // The table never drops an id's record, so this reference outlives the listeners.
        Listeners& l = it->second;
        if (!l.Holds(typeid(Callback<A...>))) throw BroadcastException(BroadcastMismatchText(eventType));
        using Entry = typename Callback<A...>::Entry;
        const std::uint64_t start = ++mStep;
        // Entries added from here on lie beyond `count`: this broadcast does not call them.
        const std::size_t count = l.slots.size();
        struct Running {
            Listeners& l;
            explicit Running(Listeners& list) : l(list) { ++l.broadcasting; }
            ~Running() {
                if (--l.broadcasting == 0 && (l.held > 0 || l.holes > l.live)) l.Tidy();
            }
        } running(l);
        for (std::size_t i = 0; i < count; ++i) {
            const Listeners::Slot& s = l.slots[i];
            if (s.removedAt != 0 && s.removedAt < start) continue;  // gone before this broadcast began
            // Held while the broadcast runs, even when the listener takes itself out.
            const auto* e = static_cast<const Entry*>(s.entry.get());
            e->Invoke(args...);
        }
    }

    // For every id that has, or had, a listener: its listeners (possibly none). Created
    // empty on first use; never destroyed, and no id's record is ever dropped.
    static std::unordered_map<EGameEvent, Listeners>& mEventTable();
    // Counts subscriptions, removals and broadcasts, so that a broadcast knows which
    // removals came after its start.
    static inline std::uint64_t mStep = 0;

    static std::string AddMismatchText(EGameEvent id, const std::string& current, const std::string& added);
    static std::string RemoveUnknownText(EGameEvent id);
    static std::string RemoveNullText(EGameEvent id);
    static std::string RemoveMismatchText(EGameEvent id, const std::string& current, const std::string& removed);
    static std::string BroadcastMismatchText(EGameEvent id);
};
