#pragma once

#include <optional>

#include "backend/api/room_witness.h"
#include "backend/rooms/member_outbox.h"
#include "backend/rooms/room_bytes.h"
#include "backend/rooms/send_allowance.h"
#include "platform/rooms/packets.h"

namespace glintrove::backend {

class HostedRoom;

/// One connected client. What goes to it waits in its outbox, behind what waits there already.
class RoomPeer {
public:
    virtual ~RoomPeer() = default;

    /// A packet of the service's own.
    void Send(std::string bytes) {
        outbox.Add(std::make_shared<const std::string>(std::move(bytes)));
        Flush();
    }
    /// Hands on what waits, as far as the connection takes it now; by default all of it.
    virtual void Flush() {
        while (!outbox.IsEmpty()) Transmit(*outbox.Take());
    }
    /// Ends the connection. The hub hears of it once the packet in hand is dealt with.
    virtual void Close() = 0;

    std::optional<packet::Hello> identity;
    /// The name of the account that the peer's ticket was issued for, as the game server knows it.
    std::string accountName;
    HostedRoom* room = nullptr;
    int32_t actor = 0;
    SendAllowance allowance;
    MemberOutbox outbox;

protected:
    virtual void Transmit(const std::string& bytes) = 0;
};

/// A room in the service: keeps its state for later joiners and passes each member's packets to the others. Of the game
/// it knows only the records that the master alone keeps, and the message in which a player states its seat.
class HostedRoom {
public:
    explicit HostedRoom(const packet::CreateRoom& creation);

    const RoomState& State() const { return state; }
    /// Unlike the name, never that of another room.
    const std::string& Id() const { return id; }
    /// False for a creation that holds more than its creator may.
    bool IsWithinLimits() const { return isWithinLimits; }
    bool IsEmpty() const { return members.empty(); }

    /// Why the user cannot enter, if so.
    std::optional<JoinError> Refusal(const std::string& userId) const;
    void Admit(RoomPeer& peer);
    void Leave(RoomPeer& peer);
    /// As Leave, but the room keeps the place if it was made to.
    void Drop(RoomPeer& peer, double now);
    void ReleaseExpiredPlaces(double now);

    /// The seat that the present member `memberId` last stated, if the present master is `masterId`.
    std::optional<RoomWitness::Choice> StatedChoice(const std::string& memberId, const std::string& masterId) const;
    /// Forgets that statement: it has seated its member once.
    void SpendChoice(const std::string& memberId, const std::string& masterId);
    /// Whether the present master is `userId`.
    bool IsMaster(const std::string& userId) const { return IsPresent(state.masterActor, userId); }

    /// False for a packet that no honest client sends. One that merely lost a race, such as an order from a former
    /// master, is ignored.
    bool Relay(const RoomPeer& sender, Packet& packet);

private:
    const RoomPlayer* KeptPlace(const std::string& userId) const;
    int32_t NewActor();
    bool IsPresent(int32_t actor, const std::string& userId) const;
    void Remove(RoomPeer& peer, bool keepsPlace);
    void RemovePlayer(int32_t actor);
    /// `sender` is the actor that the packet comes from, 0 for the room itself.
    void Broadcast(const Packet& packet, int32_t sender, int32_t exceptActor = 0);
    void BroadcastWrite(const packet::SetRoomProperties& write);
    void BroadcastArrival(const RoomPlayer& player, bool tookKeptPlace);
    void BroadcastDeparture(const packet::PlayerLeft& departure, bool handsOnMastership);

    bool On(int32_t sender, packet::SetRoomProperties& write);
    bool On(int32_t sender, packet::SetPlayerProperties& write);
    bool On(int32_t sender, const packet::SetRoomAccess& access);
    bool On(int32_t sender, packet::Message& message);
    bool On(int32_t sender, const packet::Instantiate& creation);
    bool On(int32_t sender, const packet::Destroy& destruction);
    bool On(int32_t sender, const packet::TransferOwnership& transfer);
    bool On(int32_t sender, const packet::SetObjectState& update);
    bool On(int32_t sender, const packet::LoadScene& load);
    bool On(int32_t sender, const packet::CloseConnection& order);

    static constexpr size_t ID_BYTES = 16;

    std::string id;
    RoomState state;
    int32_t lastActor = 0;
    std::map<int32_t, RoomPeer*> members;
    std::map<int32_t, double> placeKeptUntil;
    std::map<int32_t, RoomWitness::Choice> statedChoices;
    RoomBytes heldBytes;
    bool isWithinLimits = true;
};

}  // namespace glintrove::backend
