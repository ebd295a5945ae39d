#pragma once

#include "engine/scene/component.h"
#include "match/net/net_message.h"
#include "platform/rooms/room_listener.h"

namespace glintrove {

/// A component that exists on every client of a room, and on which typed messages travel.
class NetBehaviour : public Component, public RoomCallbacks {
public:
    int32_t ViewId() const { return viewId; }
    /// The owner's actor number; 0 for an object of the scene.
    int32_t OwnerId() const { return ownerId; }
    bool IsMine() const { return isMine; }

    template <class Message>
    void Send(Message message, MessageTarget target = Message::KIND.target) const {
        Transmit(target, Message::KIND.name, PackArguments(std::move(message)));
    }

    /// Has `owner`'s method called with each well-formed `Message` from a rightful sender. The method may take the
    /// sending `RoomPlayer` as well.
    template <class Owner, class Message, class... Sender>
    void Handle(Owner* owner, void (Owner::*method)(const Message&, const Sender&...)) {
        const auto deliver = [owner, method](const NetValues& arguments, [[maybe_unused]] const RoomPlayer& sender) {
            const std::optional<Message> message = UnpackArguments<Message>(arguments);
            if (!message) return WarnOfDropped(Message::KIND);
            (owner->*method)(*message, static_cast<const Sender&>(sender)...);
        };
        handlers[Message::KIND.name] = {Message::KIND, {owner, deliver}};
    }

    /// Logs that a message was not believed.
    static void WarnOfDropped(const MessageKind& kind);

protected:
    /// On every client, once the object has been created through the room and has woken.
    virtual void OnNetInstantiate() {}
    /// The owner has published this with `RoomClient::SetObjectState`.
    virtual void OnNetState(const NetValues& /*state*/) {}

private:
    friend class NetSession;

    struct Handler {
        MessageKind kind;
        Callback<const NetValues&, const RoomPlayer&> deliver;
    };

    void SetOwner(int32_t actor);
    void Transmit(MessageTarget target, std::string_view name, NetValues arguments) const;
    void Receive(const NetMessage& message);

    int32_t viewId = 0;
    int32_t ownerId = 0;
    bool isMine = false;
    std::map<std::string_view, Handler> handlers;
};

}  // namespace glintrove
