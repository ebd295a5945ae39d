#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace glintrove {

/// Logs the exception being handled, naming whose work it ended.
void LogCurrentException(const Tracked* owner);

/// Runs `work`; an exception ends it alone and is logged with its owner.
template <class Work>
void Guard(const Tracked* owner, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(owner);
    }
}

/// The owner of callbacks that belong to no object: it lasts as long as the engine.
const Tracked* Forever();

/// Something to call later, which lapses with its owner: `{this, &Shop::OnReply}` or `{this, [this] { ... }}`.
/// A function that needs none of the arguments may leave them all out.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method) : owner(owner) {
        static_assert(sizeof method == sizeof identity);
        std::memcpy(identity.data(), &method, sizeof method);
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            function = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        } else {
            function = [owner, method](Args...) { (owner->*method)(); };
        }
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(const Tracked* owner, Function work)
        : owner(owner) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function = std::move(work);
        } else {
            function = [work = std::move(work)](Args...) mutable { work(); };
        }
    }

    /// Whether it is set and its owner is still there.
    explicit operator bool() const { return owner && function; }

    /// Does nothing when it is not set or has lapsed. An exception ends this call alone and is logged.
    void operator()(Args... args) const {
        const Ref<const Tracked> caller = owner;
        try {
            CallUnguarded(std::forward<Args>(args)...);
        } catch (...) {
            LogCurrentException(caller);
        }
    }

    /// The same, but an exception reaches the caller.
    void CallUnguarded(Args... args) const {
        if (!*this) return;
        const auto running = function;  // The call may replace or delete this callback.
        running(std::forward<Args>(args)...);
    }

    const Tracked* Owner() const { return owner; }

    /// Two callbacks are equal when they are the same member function of the same owner. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return identity != Identity{} && identity == other.identity && Owner() == other.Owner();
    }

private:
    using Identity = std::array<void*, 2>;

    Ref<const Tracked> owner;
    std::function<void(Args...)> function;
    Identity identity{};
};

/// Callbacks that are called together, in the order added. Changes made during a call count from the next one.
template <class... Args>
class Event {
public:
    /// A member function that is already in the list is not added again.
    void Add(Callback<Args...> handler) {
        std::erase_if(handlers, [](const auto& old) { return !old; });
        if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) {
            handlers.push_back(std::move(handler));
        }
    }

    void Remove(const Callback<Args...>& handler) { std::erase(handlers, handler); }
    void RemoveAllOf(const Tracked* owner) {
        std::erase_if(handlers, [owner](const auto& handler) { return handler.Owner() == owner; });
    }
    void Clear() { handlers.clear(); }

    bool IsEmpty() const {
        return std::none_of(handlers.begin(), handlers.end(), [](const auto& handler) { return bool(handler); });
    }

    void operator()(Args... args) const {
        for (const auto& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers;
};

}  // namespace glintrove
