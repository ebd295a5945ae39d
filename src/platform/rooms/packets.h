#pragma once

#include "platform/rooms/room_state.h"

/// What a room client and the room service say to each other, over one reliable ordered channel.
namespace glintrove::packet {

/// A client's first packet. Only clients of the same application and version meet.
struct Hello {
    std::string appId;
    std::string gameVersion;
    std::string userId;
    std::string nickName;
    /// Proves `userId`: the game server issues it to the signed-in player, for one connection and a short while.
    std::string ticket;
};

struct Welcome {
    double serviceTime = 0;
};

struct CreateRoom {
    std::string name;
    RoomOptions options;
    NetProperties properties;
};

struct JoinRoom {
    std::string name;
};

struct JoinRandomRoom {
    std::string lobby;
    std::string filter;
    int32_t maxPlayers = 0;
};

struct Joined {
    int32_t actor = 0;
    RoomState room;
};

enum class JoinKind { Create, ByName, Random };

struct JoinFailed {
    JoinKind kind = JoinKind::ByName;
    JoinError error = JoinError::InvalidRequest;
};

/// Asks to leave the room, and comes back as the confirmation.
struct LeaveRoom {};

/// A player entered, or came back to a place that was kept.
struct PlayerJoined {
    RoomPlayer player;
};

struct PlayerLeft {
    int32_t actor = 0;
    bool keepsPlace = false;
    int32_t masterActor = 0;
};

/// Goes to every member, so that all agree on which of two writes came last: to the writer with its keys alone, which
/// holds the values already and learns from it only where its write took its place.
struct SetRoomProperties {
    NetProperties changes;
    int32_t sender = 0;
};

struct SetPlayerProperties {
    NetProperties changes;
    int32_t sender = 0;
};

struct SetRoomAccess {
    bool isVisible = true;
    bool isOpen = true;
};

struct Message {
    MessageTarget target = MessageTarget::All;
    NetMessage message;
};

struct Instantiate {
    NetObject object;
};

struct Destroy {
    int32_t viewId = 0;
};

struct TransferOwnership {
    int32_t viewId = 0;
    int32_t owner = 0;
};

struct SetObjectState {
    int32_t viewId = 0;
    NetValues state;
};

struct LoadScene {
    std::string scene;
};

/// The master asks the service to drop a member.
struct CloseConnection {
    int32_t actor = 0;
};

}  // namespace glintrove::packet

namespace glintrove {

/// The order here is part of the wire format.
using Packet =
    std::variant<packet::Hello, packet::Welcome, packet::CreateRoom, packet::JoinRoom, packet::JoinRandomRoom,
                 packet::Joined, packet::JoinFailed, packet::LeaveRoom, packet::PlayerJoined, packet::PlayerLeft,
                 packet::SetRoomProperties, packet::SetPlayerProperties, packet::SetRoomAccess, packet::Message,
                 packet::Instantiate, packet::Destroy, packet::TransferOwnership, packet::SetObjectState,
                 packet::LoadScene, packet::CloseConnection>;

}  // namespace glintrove
