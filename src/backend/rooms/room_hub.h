#pragma once

#include <functional>
#include <tuple>

#include "backend/rooms/hosted_room.h"

namespace glintrove::backend {

/// The room service without its sockets: greets peers, finds them a room and hands the rest to that room.
/// `now` is the shared clock, in seconds.
class RoomHub {
public:
    /// How long a ticket can be used after it was issued.
    static constexpr double TICKET_LIFETIME = 30;
    /// Each text of a Hello, which the peer's stay keeps.
    static constexpr size_t MAX_HELLO_TEXT_BYTES = 256;
    /// What a Hello that the hub takes fills at most: its texts and ticket, and what encodes them.
    static constexpr size_t MAX_HELLO_BYTES = 5 * (MAX_HELLO_TEXT_BYTES + 8);

    /// `makeTicket` gives a new ticket, by default one that nobody can guess.
    explicit RoomHub(std::function<std::string()> makeTicket = NewTicket);

    /// Closes a peer that breaks the protocol, or whose Hello bears no ticket issued for its user.
    void OnPacket(RoomPeer& peer, std::string_view bytes, double now);
    void OnDisconnected(RoomPeer& peer, double now);
    void ReleaseExpiredPlaces(double now);

    /// A ticket for one Hello of that user, soon. The others in a room are shown `name` for the user.
    std::string IssueTicket(const std::string& userId, const std::string& name, double now);
    /// What the present member `memberId` last said of its seat in a room of which `masterId` is the present master.
    std::optional<RoomWitness::Choice> StatedChoice(const std::string& memberId, const std::string& masterId) const;
    void SpendChoice(const std::string& memberId, const std::string& masterId);
    bool IsMaster(const std::string& userId, const std::string& roomId) const;
    bool HasRooms() const { return !rooms.empty(); }

private:
    /// Application, version and room name.
    using RoomKey = std::tuple<std::string, std::string, std::string>;

    static RoomKey KeyFor(const RoomPeer& peer, const std::string& roomName);
    static std::string NewTicket();

    bool Handle(RoomPeer& peer, Packet& packet, double now);
    bool Greet(RoomPeer& peer, packet::Hello& hello, double now);
    std::optional<JoinError> Create(RoomPeer& peer, const packet::CreateRoom& creation);
    std::optional<JoinError> Join(RoomPeer& peer, const packet::JoinRoom& request);
    std::optional<JoinError> JoinRandom(RoomPeer& peer, const packet::JoinRandomRoom& request);
    void CloseIfEmpty(const RoomPeer& lastMember, const HostedRoom& room);

    struct Ticket {
        std::string userId;
        std::string name;
        double expires = 0;
        uint64_t order = 0;
    };

    std::function<std::string()> makeTicket;
    std::map<RoomKey, HostedRoom> rooms;
    std::map<std::string, Ticket, std::less<>> tickets;
    uint64_t ticketsIssued = 0;
};

}  // namespace glintrove::backend
