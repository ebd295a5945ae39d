#pragma once

#include "platform/rooms/net_value.h"

namespace glintrove {

/// Each actor numbers the objects it creates from `actor * VIEWS_PER_ACTOR + 1`. Ids below this belong to the scene.
constexpr int32_t VIEWS_PER_ACTOR = 1000;

struct RoomPlayer {
    /// The player's number in this room, from 1, never given out twice.
    int32_t actor = 0;
    std::string userId;
    std::string nickName;
    /// The connection dropped, and the room keeps the place for a while.
    bool isInactive = false;
    NetProperties properties;
};

/// An object that one player created and every member mirrors. It outlives its owner's stay.
struct NetObject {
    int32_t viewId = 0;
    int32_t owner = 0;
    std::string templateName;
    /// What the owner last published about it.
    NetValues state;
};

struct RoomOptions {
    std::string lobby;
    /// Only a visible room is found by a random join.
    bool isVisible = true;
    /// A closed room cannot be joined at all.
    bool isOpen = true;
    /// 0 means as many as the service allows.
    int32_t maxPlayers = 0;
    /// How long a player whose connection dropped keeps the place.
    int32_t playerTtlMs = 0;
    /// The properties that a random join's filter can see.
    std::vector<std::string> lobbyProperties;
};

/// All that is known of a room. The service holds the original and every member a copy.
struct RoomState {
    std::string name;
    RoomOptions options;
    NetProperties properties;
    /// In order of arrival.
    std::vector<RoomPlayer> players;
    std::vector<NetObject> objects;
    int32_t masterActor = 0;
    /// The scene that the master loaded for the room; empty before the first.
    std::string scene;

    const RoomPlayer* FindPlayer(int32_t actor) const;
    RoomPlayer* FindPlayer(int32_t actor);
    const NetObject* FindObject(int32_t viewId) const;
    NetObject* FindObject(int32_t viewId);

    int PlayerCount() const { return static_cast<int>(players.size()); }
    /// Whether `actor` may destroy or hand over the object: its owner and the master may.
    bool Controls(int32_t actor, int32_t viewId) const;

    void RemovePlayer(int32_t actor);
    void RemoveObject(int32_t viewId);
};

enum class MessageTarget {
    /// Runs at once on the sender, then on the others.
    All,
    Others,
    /// Runs at once when the sender is the master.
    Master,
    /// Runs on everyone, the sender too, in the order in which the service received it.
    AllViaService,
};

/// A named call on a networked object.
struct NetMessage {
    int32_t viewId = 0;
    std::string name;
    NetValues arguments;
    /// Stamped by the service, so it can be trusted.
    int32_t sender = 0;
};

enum class JoinError {
    InvalidRequest = -2,
    RoomDoesNotExist = 32758,
    NoRandomMatchFound = 32760,
    RoomClosed = 32764,
    RoomFull = 32765,
    RoomAlreadyExists = 32766,
};

enum class DisconnectCause {
    BadAddress = 1022,
    CannotConnect = 1023,
    ClientTimeout = 1040,
    ClosedByService = 1043,
};

std::string_view ToText(JoinError error);
std::string_view ToText(DisconnectCause cause);

}  // namespace glintrove
