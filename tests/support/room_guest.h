#pragma once

#include <list>

#include "engine/input/robot.h"
#include "match/net/net_message.h"
#include "platform/rooms/room_client.h"

namespace glintrove {

/// A second player without a game behind it, who sends whatever a test tells it to.
class RoomGuest : public RoomListener {
public:
    /// Connects as the game does, with a ticket for that user, and returns once it is in that room.
    RoomGuest(const std::string& userId, std::string roomName, std::string ticket);

    template <class Message>
    void Send(int32_t viewId, Message message, MessageTarget target = Message::KIND.target) {
        client.Send(target, {viewId, std::string(Message::KIND.name), PackArguments(std::move(message)), 0});
    }

    template <class Message>
    std::vector<Message> Received() const {
        std::vector<Message> all;
        for (const NetMessage& message : messages) {
            if (message.name == Message::KIND.name) all.push_back(UnpackArguments<Message>(message.arguments).value());
        }
        return all;
    }

    /// Polls this client alone, in real time. Throws when the condition does not come true.
    void Await(const std::function<bool()>& condition);

    /// Enters the waiting room as the game does, with that character, and returns its object there.
    int32_t Introduce(const std::string& characterId, int32_t seat = 1);

    RoomClient client{*this, [] { return 0.0; }};

private:
    void OnConnectedToMaster() override { client.JoinRoom(roomName); }
    void OnMessage(const NetMessage& message) override { messages.push_back(message); }
    void OnLoadScene(const std::string& /*scene*/) override { client.ResumeDelivery(); }

    std::string roomName;
    std::vector<NetMessage> messages;
};

/// Runs the game's frames until `condition` holds, or for `seconds` of game time, polling the guests at each frame.
/// Headless frames do not wait for a guest's replies, so while there are guests, each frame that the condition fails
/// also gives them a millisecond of real time.
bool StepWithGuests(Robot& robot, std::list<RoomGuest>& guests, const std::function<bool()>& condition, float seconds);

}  // namespace glintrove
