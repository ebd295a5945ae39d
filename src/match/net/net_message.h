#pragma once

#include <optional>
#include <tuple>

#include "platform/rooms/room_state.h"

namespace glintrove {

enum class SentBy { Anyone, Master };

/// How one kind of room message travels. A message is a struct with a `KIND` and, when it has arguments, `Fields()`,
/// which ties them in wire order.
struct MessageKind {
    std::string_view name;
    MessageTarget target;
    /// A master's message from anyone else is dropped before it reaches its handler.
    SentBy sentBy;
};

template <class Message>
auto FieldsOf(Message& message) {
    if constexpr (requires { message.Fields(); }) {
        return message.Fields();
    } else {
        return std::tie();
    }
}

template <class Message>
NetValues PackArguments(Message message) {
    return std::apply([](auto&... fields) { return NetValues{NetValue(std::move(fields))...}; }, FieldsOf(message));
}

/// Nothing unless the number and the types of the arguments are exactly the message's.
template <class Message>
std::optional<Message> UnpackArguments(const NetValues& arguments) {
    Message message;
    size_t next = 0;
    [[maybe_unused]] const auto take = [&]<class T>(T& field) {
        const T* value = next < arguments.size() ? std::get_if<T>(&arguments[next++]) : nullptr;
        if (value) field = *value;
        return value != nullptr;
    };
    const bool isComplete = std::apply([&](auto&... fields) { return (take(fields) && ...); }, FieldsOf(message));
    if (!isComplete || next != arguments.size()) return std::nullopt;
    return message;
}

}  // namespace glintrove
