#pragma once
// Delegates: `Callback<>` (no argument) to `Callback<T, U, V, X>` (four arguments), each
// returning nothing. A delegate value is an ordered, immutable list of callables; every
// entry has an identity, so that a delegate built again from the same parts compares
// equal to the one that was stored, and removal can find it:
//
//   Callback<int>(obj, &Type::OnValue)   bound method: equal when the object and the
//                                        method are the same. A virtual method calls
//                                        the object's override. The object must outlive
//                                        every list that holds the entry.
//   Callback<int>(&FreeFunction)         free or static function: equal when the function
//                                        is the same.
//   Callback<int>(owner, lambda)         callable with an owner: equal when the owner is
//                                        the same and the callable has the same type (the
//                                        same lambda expression).
//   Callback<int>(lambda)                callable alone: every construction is a new
//                                        identity; copies of the value share it.
//
// Combining (`+`) appends; removing (`-`) takes out the last occurrence of the removed
// list (the last equal entry for a single one); a list that becomes empty is no delegate
// at all. Copying a delegate copies one shared pointer, so a caller can keep the list as
// it was when a call began while others combine new lists.
//
// Callables receive the arguments as `const T&`; bound methods may take them by value or
// by const reference.
//
// Type names (for error texts): "Callback" for no argument, otherwise "Callback<...>" with
// the argument names separated by ", ": bool, char (char16_t), sbyte/byte (8-bit),
// short/ushort, int/uint, long/ulong (by size and signedness), float, double, string;
// a pointer or shared pointer is named after what it points to; a delegate argument by
// its own name; any other class or enumeration by its unqualified name ("CEvent",
// "EErrorCode"). Specialise CallbackArgName<T> to name a type differently.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantrel::detail {
// The type's name without namespace or enclosing-class qualifiers.
std::string ShortTypeName(const std::type_info& type);

// typeid(T).hash_code() hashes the type's name at every call; this hashes it once per type.
template <typename T>
std::size_t TypeHash() {
    static const std::size_t hash = typeid(T).hash_code();
    return hash;
}

// What every entry of a delegate has, whatever its argument types: its identity. Stores that
// keep entries of several delegate types side by side (the event bus) hold them as this.
struct CallbackEntry {
    explicit CallbackEntry(const void* t) : target(t) {}
    virtual ~CallbackEntry() = default;
    // Type of the method or callable; entries can only be equal when these match.
    virtual const std::type_info& MethodType() const = 0;
    // MethodType().hash_code(), without hashing the name again.
    virtual std::size_t MethodHash() const = 0;
    // Called only when MethodType() and the targets match.
    virtual bool SameMethod(const CallbackEntry& other) const = 0;
    // The same target and method (or the very same entry).
    static bool Same(const CallbackEntry& a, const CallbackEntry& b) {
        if (&a == &b) return true;
        if (a.target != b.target || a.MethodType() != b.MethodType()) return false;
        return a.SameMethod(b);
    }
    const void* target;  // the bound object (most-derived address), the owner, or null
};
}  // namespace Vantrel::detail

template <typename... Args>
class Callback;
class EventCenter;

template <typename T, typename = void>
struct CallbackArgName {
    static std::string Get() {
        if constexpr (std::is_same_v<T, bool>) {
            return "bool";
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>) {
            return "char";
        } else if constexpr (std::is_integral_v<T>) {
            constexpr bool s = std::is_signed_v<T>;
            if constexpr (sizeof(T) == 1) return s ? "sbyte" : "byte";
            else if constexpr (sizeof(T) == 2) return s ? "short" : "ushort";
            else if constexpr (sizeof(T) == 4) return s ? "int" : "uint";
            else return s ? "long" : "ulong";
        } else if constexpr (std::is_same_v<T, float>) {
            return "float";
        } else if constexpr (std::is_same_v<T, double>) {
            return "double";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else {
            return Vantrel::detail::ShortTypeName(typeid(T));
        }
    }
};
template <typename T>
struct CallbackArgName<const T> : CallbackArgName<T> {};
template <typename T>
struct CallbackArgName<T*> : CallbackArgName<std::remove_cv_t<T>> {};
template <typename T>
struct CallbackArgName<std::shared_ptr<T>> : CallbackArgName<std::remove_cv_t<T>> {};
template <typename... A>
struct CallbackArgName<Callback<A...>> {
    static std::string Get() { return Callback<A...>::TypeName(); }
};

class AnyCallback;

template <typename T>
struct IsCallback : std::false_type {};
template <typename... A>
struct IsCallback<Callback<A...>> : std::true_type {};

template <typename... Args>
class Callback {
    static_assert(sizeof...(Args) <= 4, "a Callback takes at most four arguments");

    struct Entry : Vantrel::detail::CallbackEntry {
        explicit Entry(const void* t) : CallbackEntry(t) {}
        virtual void Invoke(const Args&... args) const = 0;
    };

    template <typename M>
    struct MethodEntry : Entry {
        MethodEntry(const void* t, M m) : Entry(t), method(m) {}
        const std::type_info& MethodType() const override { return typeid(M); }
        std::size_t MethodHash() const override { return Vantrel::detail::TypeHash<M>(); }
        bool SameMethod(const Vantrel::detail::CallbackEntry& other) const override {
            return static_cast<const MethodEntry&>(other).method == method;
        }
        M method;
    };

    template <typename C, typename M>
    struct BoundEntry final : MethodEntry<M> {
        BoundEntry(C* o, M m) : MethodEntry<M>(ObjectIdentity(o), m), object(o) {}
        void Invoke(const Args&... args) const override { std::invoke(this->method, object, args...); }
        C* object;
    };

    template <typename F>
    struct CallableEntry final : Entry {
        CallableEntry(const void* t, F f) : Entry(t), fn(std::move(f)) {}
        void Invoke(const Args&... args) const override { std::invoke(fn, args...); }
        const std::type_info& MethodType() const override { return typeid(F); }
        std::size_t MethodHash() const override { return Vantrel::detail::TypeHash<F>(); }
        bool SameMethod(const Vantrel::detail::CallbackEntry& other) const override {
            if constexpr (std::is_pointer_v<F>) {
                return static_cast<const CallableEntry&>(other).fn == fn;
            } else {
                // Same callable type: equal when both have the same owner; an ownerless
                // one equals only itself (handled before this call).
                return this->target != nullptr;
            }
        }
        mutable F fn;  // a callable may keep state between calls
    };

    using List = std::vector<std::shared_ptr<const Entry>>;

    template <typename C>
    static const void* ObjectIdentity(C* o) {
        // The most-derived object, so one object seen through two bases is one target.
        if constexpr (std::is_polymorphic_v<C>) return dynamic_cast<const void*>(o);
        else return static_cast<const void*>(o);
    }

    static bool Same(const Entry& a, const Entry& b) { return Vantrel::detail::CallbackEntry::Same(a, b); }

    explicit Callback(std::shared_ptr<const List> list) : list_(std::move(list)) {}
    static Callback One(std::shared_ptr<const Entry> e) {
        auto list = std::make_shared<List>();
        list->push_back(std::move(e));
        return Callback(std::shared_ptr<const List>(std::move(list)));
    }

    template <typename F>
    static constexpr bool kCallable = !IsCallback<std::decay_t<F>>::value &&
                                      !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                      std::is_invocable_v<std::decay_t<F>&, const Args&...>;

    friend class AnyCallback;
    friend class ::EventCenter;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // A method bound to its object. Virtual methods dispatch on the object.
    template <typename C, typename M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, const Args&...>
    Callback(C* object, M method) {
        if (object == nullptr) throw std::invalid_argument("Delegate to an instance method cannot have null 'this'.");
        if (method == nullptr) throw std::invalid_argument("Delegate method cannot be null.");
        *this = One(std::make_shared<BoundEntry<C, M>>(object, method));
    }

    // A callable with an owner: equal to any other of the same callable type and owner.
    template <typename F>
        requires kCallable<F>
    Callback(const void* owner, F&& fn) {
        *this = Make(owner, std::forward<F>(fn));
    }

    // A free function, or a callable with an identity of its own.
    template <typename F>
        requires kCallable<F>
    Callback(F&& fn) {  // converting on purpose, as a function name converts to a delegate
        *this = Make(nullptr, std::forward<F>(fn));
    }

    bool IsEmpty() const { return !list_; }
    explicit operator bool() const { return static_cast<bool>(list_); }
    // Number of entries (an entry added twice counts twice).
    std::size_t Count() const { return list_ ? list_->size() : 0; }

    // Calls every entry in order. An exception from an entry ends the call and propagates.
    // The list that this value holds when the call starts is the one called, even if the
    // value is reassigned meanwhile. Calling no delegate does nothing.
    void operator()(const Args&... args) const {
        if (!list_) return;
        std::shared_ptr<const List> keep = list_;
        for (const auto& e : *keep) e->Invoke(args...);
    }
    void Invoke(const Args&... args) const { (*this)(args...); }

    friend Callback operator+(const Callback& a, const Callback& b) {
        if (!a.list_) return b;
        if (!b.list_) return a;
        auto list = std::make_shared<List>();
        list->reserve(a.list_->size() + b.list_->size());
        list->insert(list->end(), a.list_->begin(), a.list_->end());
        list->insert(list->end(), b.list_->begin(), b.list_->end());
        return Callback(std::shared_ptr<const List>(std::move(list)));
    }

    // `a` without the last run of entries equal to `b`'s; `a` itself when there is none.
    friend Callback operator-(const Callback& a, const Callback& b) {
        if (!a.list_ || !b.list_) return a;
        const List& la = *a.list_;
        const List& lb = *b.list_;
        if (lb.size() > la.size()) return a;
        for (std::size_t start = la.size() - lb.size() + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t k = 0; k < lb.size() && match; ++k) match = Same(*la[start + k], *lb[k]);
            if (!match) continue;
            if (la.size() == lb.size()) return Callback();
            auto list = std::make_shared<List>();
            list->reserve(la.size() - lb.size());
            list->insert(list->end(), la.begin(), la.begin() + static_cast<std::ptrdiff_t>(start));
            list->insert(list->end(), la.begin() + static_cast<std::ptrdiff_t>(start + lb.size()), la.end());
            return Callback(std::shared_ptr<const List>(std::move(list)));
        }
        return a;
    }

    Callback& operator+=(const Callback& b) { return *this = *this + b; }
    Callback& operator-=(const Callback& b) { return *this = *this - b; }

    // Same entries in the same order (entry by entry, by identity).
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.list_ == b.list_) return true;
        if (!a.list_ || !b.list_ || a.list_->size() != b.list_->size()) return false;
        for (std::size_t i = 0; i < a.list_->size(); ++i)
            if (!Same(*(*a.list_)[i], *(*b.list_)[i])) return false;
        return true;
    }
    friend bool operator==(const Callback& a, std::nullptr_t) { return !a.list_; }

    static std::string TypeName() {
        if constexpr (sizeof...(Args) == 0) {
            return "Callback";
        } else {
            const std::string parts[] = {CallbackArgName<std::remove_cv_t<Args>>::Get()...};
            std::string name = "Callback<";
            for (std::size_t i = 0; i < sizeof...(Args); ++i) name += (i ? ", " : "") + parts[i];
            return name + ">";
        }
    }

private:
    template <typename F>
    static Callback Make(const void* owner, F&& fn) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<std::remove_reference_t<F>>) {
            if (fn == nullptr) return Callback();  // a null function pointer is no delegate
        }
        auto entry = std::make_shared<CallableEntry<D>>(owner, std::forward<F>(fn));
        return One(std::move(entry));
    }

    std::shared_ptr<const List> list_;
};

// A delegate of any Callback type, with its exact type kept, for stores that hold
// delegates of several types side by side. No delegate has no type.
class AnyCallback {
public:
    AnyCallback() = default;
    template <typename... A>
    explicit AnyCallback(const Callback<A...>& cb)
        : type_(cb.list_ ? &typeid(Callback<A...>) : nullptr),
          typeName_(cb.list_ ? &Callback<A...>::TypeName : nullptr),
          count_(cb.list_ ? &CountOf<typename Callback<A...>::List> : nullptr),
          list_(cb.list_) {}

    bool IsEmpty() const { return !list_; }
    // True when a delegate is held and it is exactly of type D.
    template <typename D>
    bool Holds() const {
        return type_ != nullptr && *type_ == typeid(D);
    }
    // The held delegate; no delegate when it is empty or of another type. Never allocates.
    template <typename D>
    D Get() const {
        if (!Holds<D>()) return D();
        return D(std::static_pointer_cast<const typename D::List>(list_));
    }
    // Number of entries held.
    std::size_t Count() const { return count_ ? count_(list_.get()) : 0; }
    // The held delegate's type name; "null" when empty.
    std::string TypeName() const { return typeName_ ? typeName_() : std::string("null"); }

private:
    template <typename L>
    static std::size_t CountOf(const void* list) {
        return static_cast<const L*>(list)->size();
    }

    const std::type_info* type_ = nullptr;
    std::string (*typeName_)() = nullptr;
    std::size_t (*count_)(const void*) = nullptr;
    std::shared_ptr<const void> list_;
};
