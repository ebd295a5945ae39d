/*
 * Takes each client packet through the allowance, decoding and the stage that the client has
 * reached, and keeps the rooms and the tickets that let clients in. A connection starts with a
 * Hello that spends a ticket from IssueTicket; after that it may create or join a room, and while
 * it is in one its packets go to that room, LeaveRoom excepted. A false result on this path closes
 * the connection, while a refused join is merely answered. A room is erased once its last member
 * leaves or disconnects.
 */
#include "backend/rooms/room_hub.h"

#include "backend/log_limiter.h"
#include "backend/rooms/lobby_filter.h"
#include "platform/digest.h"
#include "platform/log.h"
#include "platform/rooms/wire.h"
#include "platform/utf8.h"

namespace glintrove::backend {
namespace {

constexpr size_t MAX_ROOM_NAME_BYTES = 64;
constexpr size_t TICKET_BYTES = 16;
/// Unused tickets of one user beyond these give way, oldest first.
constexpr size_t MAX_TICKETS_PER_USER = 4;

// True even for a refusal, which leaves the connection open for another try. Success sends nothing
// from here.
bool Answer(RoomPeer& peer, packet::JoinKind kind, std::optional<JoinError> error) {
    if (error) peer.Send(EncodePacket(packet::JoinFailed{kind, *error}));
    return true;
}

}  // namespace

RoomHub::RoomHub(std::function<std::string()> makeTicket) : makeTicket(std::move(makeTicket)) {}

std::string RoomHub::NewTicket() {
    return RandomHex(TICKET_BYTES);
}

// The peer has to be greeted already, since its identity is read unchecked.
RoomHub::RoomKey RoomHub::KeyFor(const RoomPeer& peer, const std::string& roomName) {
    return {peer.identity->appId, peer.identity->gameVersion, roomName};
}

void RoomHub::OnPacket(RoomPeer& peer, std::string_view bytes, double now) {
    // Charged before decoding, so that broken packets use up the allowance too.
    if (!peer.allowance.Take(bytes.size(), now)) {
        static LogLimiter floods;
        if (const auto heldBack = floods.Admit())
            Log::Warn("Letting go a room client that sent more than its share{}", LogLimiter::HeldBack(*heldBack));
        return peer.Close();
    }
    auto packet = DecodePacket(bytes);
    if (packet && Handle(peer, *packet, now)) return;
    static LogLimiter brokenProtocol;
    if (const auto heldBack = brokenProtocol.Admit())
        Log::Warn("Closing a room client that broke the protocol{}", LogLimiter::HeldBack(*heldBack));
    peer.Close();
}

bool RoomHub::Handle(RoomPeer& peer, Packet& packet, double now) {
    if (!peer.identity) {
        auto* hello = std::get_if<packet::Hello>(&packet);
        return hello && Greet(peer, *hello, now);
    }
    if (HostedRoom* room = peer.room) {
        if (!std::holds_alternative<packet::LeaveRoom>(packet)) return room->Relay(peer, packet);
        room->Leave(peer);
        // The room may be gone after this, so nothing below touches it.
        CloseIfEmpty(peer, *room);
        // The client's own packet goes back as the confirmation, behind whatever still waits in
        // its outbox.
        peer.Send(EncodePacket(packet));
        return true;
    }
    if (const auto* creation = std::get_if<packet::CreateRoom>(&packet)) {
        return Answer(peer, packet::JoinKind::Create, Create(peer, *creation));
    }
    if (const auto* request = std::get_if<packet::JoinRoom>(&packet)) {
        return Answer(peer, packet::JoinKind::ByName, Join(peer, *request));
    }
    if (const auto* request = std::get_if<packet::JoinRandomRoom>(&packet)) {
        return Answer(peer, packet::JoinKind::Random, JoinRandom(peer, *request));
    }
    // Reached, for example, by a second Hello or by a LeaveRoom outside a room.
    return false;
}

bool RoomHub::Greet(RoomPeer& peer, packet::Hello& hello, double now) {
    for (const std::string* text : {&hello.appId, &hello.gameVersion, &hello.userId, &hello.nickName}) {
        if (text->size() > MAX_HELLO_TEXT_BYTES) return false;
    }
    // The nick name goes into the room's list of players, without control characters and less ignorable ones.
    if (Utf8::HasControl(hello.nickName)) return false;
    hello.nickName = Utf8::WithoutIgnorable(hello.nickName);
    const auto ticket = tickets.find(hello.ticket);
    if (ticket == tickets.end()) return false;
    const bool isValid = ticket->second.expires > now && ticket->second.userId == hello.userId;
    // The others are shown the account's name: one stored before ignorable characters were refused, without them.
    peer.accountName = Utf8::WithoutIgnorable(ticket->second.name);
    // Spent before the result is acted on: a ticket shown too late or under another user id cannot
    // be tried again.
    tickets.erase(ticket);
    if (!isValid) return false;

    hello.ticket.clear();
    peer.identity = std::move(hello);
    peer.Send(EncodePacket(packet::Welcome{now}));
    return true;
}

std::string RoomHub::IssueTicket(const std::string& userId, const std::string& name, double now) {
    // The bound matches Greet, where a ticket that expires exactly now is already invalid.
    std::erase_if(tickets, [&](const auto& entry) { return entry.second.expires <= now; });
    std::vector<decltype(tickets)::iterator> own;
    for (auto entry = tickets.begin(); entry != tickets.end(); ++entry) {
        if (entry->second.userId == userId) own.push_back(entry);
    }
    std::ranges::sort(own, {}, [](const auto& entry) { return entry->second.order; });
    // Makes way for the new ticket: with 4 waiting the oldest goes, leaving 3 and the new one;
    // with 3 none goes.
    for (size_t i = 0; i + MAX_TICKETS_PER_USER <= own.size(); ++i) tickets.erase(own[i]);

    std::string ticket = makeTicket();
    tickets[ticket] = {userId, name, now + TICKET_LIFETIME, ++ticketsIssued};
    return ticket;
}

std::optional<RoomWitness::Choice> RoomHub::StatedChoice(const std::string& memberId,
                                                         const std::string& masterId) const {
    for (const auto& [key, room] : rooms) {
        if (auto choice = room.StatedChoice(memberId, masterId)) return choice;
    }
    return std::nullopt;
}

void RoomHub::SpendChoice(const std::string& memberId, const std::string& masterId) {
    for (auto& [key, room] : rooms) room.SpendChoice(memberId, masterId);
}

bool RoomHub::IsMaster(const std::string& userId, const std::string& roomId) const {
    // Looked up by id, since the same name may occur under several apps and game versions.
    return std::ranges::any_of(
        rooms, [&](const auto& entry) { return entry.second.Id() == roomId && entry.second.IsMaster(userId); });
}

std::optional<JoinError> RoomHub::Create(RoomPeer& peer, const packet::CreateRoom& creation) {
    if (creation.name.empty() || creation.name.size() > MAX_ROOM_NAME_BYTES) return JoinError::InvalidRequest;
    // The room is built only if the key is new, and its limits can be tested only once it is
    // built; nobody has been admitted yet if it is erased again.
    const auto [entry, isNew] = rooms.try_emplace(KeyFor(peer, creation.name), creation);
    if (!isNew) return JoinError::RoomAlreadyExists;
    if (!entry->second.IsWithinLimits()) {
        rooms.erase(entry);
        return JoinError::InvalidRequest;
    }
    entry->second.Admit(peer);
    return std::nullopt;
}

std::optional<JoinError> RoomHub::Join(RoomPeer& peer, const packet::JoinRoom& request) {
    const auto entry = rooms.find(KeyFor(peer, request.name));
    if (entry == rooms.end()) return JoinError::RoomDoesNotExist;
    const auto refusal = entry->second.Refusal(peer.identity->userId);
    if (!refusal) entry->second.Admit(peer);
    return refusal;
}

std::optional<JoinError> RoomHub::JoinRandom(RoomPeer& peer, const packet::JoinRandomRoom& request) {
    const auto filter = LobbyFilter::Parse(request.filter);
    if (!filter) return JoinError::InvalidRequest;

    HostedRoom* fullest = nullptr;
    for (auto& [key, room] : rooms) {
        const RoomState& state = room.State();
        // Comparing the key with one made from the peer and the room's own name leaves out rooms
        // of other apps and game versions.
        const bool fits = key == KeyFor(peer, state.name) && state.options.isVisible &&
                          state.options.lobby == request.lobby &&
                          (request.maxPlayers == 0 || state.options.maxPlayers == request.maxPlayers) &&
                          filter->Accepts(state) && !room.Refusal(peer.identity->userId);
        // It takes strictly more players to displace an earlier find, so of rooms with 3, 5 and 5
        // the first with 5 is taken.
        if (fits && (!fullest || state.PlayerCount() > fullest->State().PlayerCount())) fullest = &room;
    }
    if (!fullest) return JoinError::NoRandomMatchFound;
    fullest->Admit(peer);
    return std::nullopt;
}

void RoomHub::OnDisconnected(RoomPeer& peer, double now) {
    if (HostedRoom* room = peer.room) {
        // Unlike a LeaveRoom packet, a lost connection may leave the player's place kept.
        room->Drop(peer, now);
        CloseIfEmpty(peer, *room);
    }
}

void RoomHub::CloseIfEmpty(const RoomPeer& lastMember, const HostedRoom& room) {
    // The key can be rebuilt from the last member because a peer is admitted only to rooms of its
    // own app and version. The caller's reference is dead after the erase.
    if (room.IsEmpty()) rooms.erase(KeyFor(lastMember, room.State().name));
}

void RoomHub::ReleaseExpiredPlaces(double now) {
    for (auto& [key, room] : rooms) room.ReleaseExpiredPlaces(now);
}

}  // namespace glintrove::backend
