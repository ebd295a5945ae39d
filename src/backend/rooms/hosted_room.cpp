#include "backend/rooms/hosted_room.h"

#include <algorithm>

#include "platform/rooms/wire.h"

namespace glintrove::backend {
namespace {

constexpr int32_t MAX_PLAYERS = 16;
constexpr int32_t MAX_ACTOR = 100'000;
constexpr size_t MAX_PROPERTIES = 128;
constexpr size_t MAX_OBJECTS = 128;

bool MergeWithinLimit(NetProperties& properties, const NetProperties& changes) {
    const auto added = std::count_if(changes.begin(), changes.end(),
                                     [&](const auto& change) { return !properties.contains(change.first); });
    if (properties.size() + static_cast<size_t>(added) > MAX_PROPERTIES) return false;
    MergeProperties(properties, changes);
    return true;
}

}  // namespace

HostedRoom::HostedRoom(const packet::CreateRoom& creation) {
    state.name = creation.name;
    state.options = creation.options;
    MergeProperties(state.properties, creation.properties);
}

const RoomPlayer* HostedRoom::KeptPlace(const std::string& userId) const {
    for (const RoomPlayer& player : state.players) {
        if (player.isInactive && player.userId == userId) return &player;
    }
    return nullptr;
}

std::optional<JoinError> HostedRoom::Refusal(const std::string& userId) const {
    if (KeptPlace(userId)) return std::nullopt;
    if (!state.options.isOpen || lastActor >= MAX_ACTOR) return JoinError::RoomClosed;
    const int32_t places = state.options.maxPlayers > 0 ? std::min(state.options.maxPlayers, MAX_PLAYERS) : MAX_PLAYERS;
    if (state.PlayerCount() >= places) return JoinError::RoomFull;
    return std::nullopt;
}

void HostedRoom::Admit(RoomPeer& peer) {
    const RoomPlayer* kept = KeptPlace(peer.identity->userId);
    peer.room = this;
    peer.actor = kept ? kept->actor : ++lastActor;
    if (!kept) state.players.push_back({peer.actor, peer.identity->userId, peer.identity->nickName, false, {}});
    RoomPlayer& player = *state.FindPlayer(peer.actor);
    player.isInactive = false;
    placeKeptUntil.erase(peer.actor);
    if (members.empty()) state.masterActor = peer.actor;

    Broadcast(packet::PlayerJoined{player});
    members[peer.actor] = &peer;
    peer.Send(EncodePacket(packet::Joined{peer.actor, state}));
}

void HostedRoom::Leave(RoomPeer& peer) {
    Remove(peer, false);
}

void HostedRoom::Drop(RoomPeer& peer, double now) {
    const bool keepsPlace = state.options.playerTtlMs > 0;
    if (keepsPlace) placeKeptUntil[peer.actor] = now + state.options.playerTtlMs / 1000.0;
    Remove(peer, keepsPlace);
}

void HostedRoom::Remove(RoomPeer& peer, bool keepsPlace) {
    members.erase(peer.actor);
    if (keepsPlace) {
        state.FindPlayer(peer.actor)->isInactive = true;
    } else {
        state.RemovePlayer(peer.actor);
    }
    if (state.masterActor == peer.actor && !members.empty()) state.masterActor = members.begin()->first;
    Broadcast(packet::PlayerLeft{peer.actor, keepsPlace, state.masterActor});
    peer.room = nullptr;
    peer.actor = 0;
}

void HostedRoom::ReleaseExpiredPlaces(double now) {
    std::erase_if(placeKeptUntil, [&](const auto& place) {
        if (place.second > now) return false;
        state.RemovePlayer(place.first);
        Broadcast(packet::PlayerLeft{place.first, false, state.masterActor});
        return true;
    });
}

void HostedRoom::Broadcast(const Packet& packet, int32_t exceptActor) {
    const std::string bytes = EncodePacket(packet);
    for (const auto& [actor, peer] : members) {
        if (actor != exceptActor) peer->Send(bytes);
    }
}

bool HostedRoom::Relay(const RoomPeer& sender, Packet& packet) {
    return std::visit(
        [&](auto& content) {
            if constexpr (requires { this->On(sender.actor, content); }) {
                return this->On(sender.actor, content);
            } else {
                return false;
            }
        },
        packet);
}

bool HostedRoom::On(int32_t sender, packet::SetRoomProperties& write) {
    if (!MergeWithinLimit(state.properties, write.changes)) return false;
    write.sender = sender;
    Broadcast(write);
    return true;
}

bool HostedRoom::On(int32_t sender, packet::SetPlayerProperties& write) {
    if (!MergeWithinLimit(state.FindPlayer(sender)->properties, write.changes)) return false;
    write.sender = sender;
    Broadcast(write, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::SetRoomAccess& access) {
    if (sender != state.masterActor) return true;
    state.options.isVisible = access.isVisible;
    state.options.isOpen = access.isOpen;
    Broadcast(access, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, packet::Message& message) {
    message.message.sender = sender;
    switch (message.target) {
        case MessageTarget::All:
        case MessageTarget::Others: Broadcast(message, sender); return true;
        case MessageTarget::AllViaService: Broadcast(message); return true;
        case MessageTarget::Master: members.at(state.masterActor)->Send(EncodePacket(message)); return true;
    }
    return false;
}

bool HostedRoom::On(int32_t sender, const packet::Instantiate& creation) {
    const NetObject& object = creation.object;
    if (object.owner != sender || object.viewId / VIEWS_PER_ACTOR != sender) return false;
    if (state.FindObject(object.viewId) || state.objects.size() >= MAX_OBJECTS) return false;
    state.objects.push_back(object);
    Broadcast(creation, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::Destroy& destruction) {
    if (!state.Controls(sender, destruction.viewId)) return true;
    state.RemoveObject(destruction.viewId);
    Broadcast(destruction, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::TransferOwnership& transfer) {
    if (!state.Controls(sender, transfer.viewId) || !state.FindPlayer(transfer.owner)) return true;
    state.FindObject(transfer.viewId)->owner = transfer.owner;
    Broadcast(transfer, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::SetObjectState& update) {
    NetObject* object = state.FindObject(update.viewId);
    if (!object || object->owner != sender) return true;
    object->state = update.state;
    Broadcast(update, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::LoadScene& load) {
    if (sender != state.masterActor) return true;
    state.scene = load.scene;
    Broadcast(load, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::CloseConnection& order) {
    const auto member = members.find(order.actor);
    if (sender == state.masterActor && member != members.end()) member->second->Close();
    return true;
}

}  // namespace glintrove::backend
