#pragma once

#include <map>
#include <memory>

#include "engine/scene/callback.h"

namespace glintrove {

/// Handlers in the order they were added; a member function is held once. Unlike an `Event` it is walked live: a
/// handler added during a notification runs in that pass, and one that removes itself makes the next miss it.
template <class... Args>
class HandlerList {
public:
    using NotificationHandler = Callback<Args...>;

    void AddListener(NotificationHandler handler) {
        if (state->passes == 0) std::erase_if(state->handlers, [](const auto& old) { return !old; });
        if (std::ranges::count(state->handlers, handler) == 0) state->handlers.push_back(std::move(handler));
    }

    void RemoveListener(const NotificationHandler& handler) { std::erase(state->handlers, handler); }
    void RemoveListenersOf(const Tracked* owner) {
        std::erase_if(state->handlers, [owner](const auto& handler) { return handler.Owner() == owner; });
    }
    void Clear() { state->handlers.clear(); }

    const std::vector<NotificationHandler>& Handlers() const { return state->handlers; }

    void Notify(Args... args) const {
        const auto walked = state;  // A handler may delete this list.
        ++walked->passes;
        for (size_t i = 0; i < walked->handlers.size(); ++i) walked->handlers[i](args...);
        --walked->passes;
    }

private:
    struct State {
        std::vector<NotificationHandler> handlers;
        int passes = 0;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class EventType>
using EventNotificationCenter = HandlerList<EventType>;

template <class EventType, class Data>
using EventWithDataNotificaitonCenter = HandlerList<EventType, Data>;

/// A `HandlerList` for each key. A handler is told the key first.
template <class Key, class... Args>
class KeyedHandlerLists {
public:
    using NotificationHandler = Callback<const Key&, Args...>;

    void AddListener(const Key& key, NotificationHandler handler) { lists[key].AddListener(std::move(handler)); }

    void RemoveListenerForeKey(const Key& key, const NotificationHandler& handler) {
        if (lists.contains(key)) lists[key].RemoveListener(handler);
    }
    /// These two remove from every key.
    void RemoveListener(const NotificationHandler& handler) {
        for (auto& [key, list] : lists) list.RemoveListener(handler);
    }
    void RemoveListenersOf(const Tracked* owner) {
        for (auto& [key, list] : lists) list.RemoveListenersOf(owner);
    }
    /// A notification under way goes on to its end.
    void Clear() { lists.clear(); }

    /// A copy.
    std::vector<NotificationHandler> GetHandlerListForKey(const Key& key) const {
        return lists.contains(key) ? lists.at(key).Handlers() : std::vector<NotificationHandler>();
    }
    bool HasListenerForKey(const Key& key) const {
        return std::ranges::any_of(GetHandlerListForKey(key), [](const auto& handler) { return bool(handler); });
    }

protected:
    std::map<Key, HandlerList<const Key&, Args...>> lists;
};

/// Walks the key's live list.
template <class Key, class EventType, class Data>
class NotificationCenter : public KeyedHandlerLists<Key, EventType, Data> {
public:
    void Notify(const Key& key, EventType event, Data data) const {
        if (this->lists.contains(key)) this->lists.at(key).Notify(key, event, data);
    }
};

/// Walks a copy of the key's list, so changes count from the next notification on.
template <class Key, class EventType>
class KeyEventNotificationCenter : public KeyedHandlerLists<Key, EventType> {
public:
    void Notify(const Key& key, EventType event) const {
        for (const auto& handler : this->GetHandlerListForKey(key)) handler(key, event);
    }
};

}  // namespace glintrove
