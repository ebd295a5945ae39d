#pragma once

#include <tuple>

#include "backend/rooms/hosted_room.h"

namespace glintrove::backend {

/// The room service without its sockets: greets peers, finds them a room and hands the rest to that room.
/// `now` is the shared clock, in seconds.
class RoomHub {
public:
    /// Closes a peer that breaks the protocol.
    void OnPacket(RoomPeer& peer, std::string_view bytes, double now);
    void OnDisconnected(RoomPeer& peer, double now);
    void ReleaseExpiredPlaces(double now);

private:
    /// Application, version and room name.
    using RoomKey = std::tuple<std::string, std::string, std::string>;

    static RoomKey KeyFor(const RoomPeer& peer, const std::string& roomName);

    bool Handle(RoomPeer& peer, Packet& packet, double now);
    std::optional<JoinError> Create(RoomPeer& peer, const packet::CreateRoom& creation);
    std::optional<JoinError> Join(RoomPeer& peer, const packet::JoinRoom& request);
    std::optional<JoinError> JoinRandom(RoomPeer& peer, const packet::JoinRandomRoom& request);
    void CloseIfEmpty(const RoomPeer& lastMember, const HostedRoom& room);

    std::map<RoomKey, HostedRoom> rooms;
};

}  // namespace glintrove::backend
