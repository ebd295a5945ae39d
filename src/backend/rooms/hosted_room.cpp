#include "backend/rooms/hosted_room.h"

#include <algorithm>
#include <array>

#include "platform/digest.h"
#include "platform/rooms/wire.h"

namespace glintrove::backend {
namespace {

constexpr int32_t MAX_PLAYERS = 16;
/// Actors are numbered from 1 up to this; after that, a joiner takes the lowest number that nothing in the room bears.
constexpr int32_t MAX_ACTOR = 100'000;
constexpr size_t MAX_PROPERTIES = 128;
constexpr size_t MAX_OBJECTS = 128;
// A joiner gets the whole room in one packet, beside the players and what the count of entries adds.
static_assert(RoomBytes::ROOM_LIMIT + MAX_PLAYERS * 1024 + (MAX_PROPERTIES + MAX_OBJECTS) * 64 <
              RoomBytes::JOINER_PACKET_LIMIT);

/// The room properties of the game that its master alone writes: all but each seat's own counts and power-ups left,
/// and the end of the match. A name that ends in '_' is followed by a seat or a power-up id.
constexpr std::array<std::string_view, 34> MASTER_ONLY_PROPERTIES{
    "OP",
    "C0",
    "AICount",
    "GameID",
    "PlayerIndexDict",
    "UserIDs",
    "UserNames",
    "UserCharacterIDs",
    "UserPowerUps",
    "AIUsePowerupPercentage",
    "AILevel",
    "AISelectedPowerupIDs",
    "AIUsePowerupCount_",
    "ScoreList",
    "SelectedPhotoDataNames",
    "SelectedPiecesNames",
    "ExtraAttachPieceNames",
    "SelectedPremadePiecesSides",
    "GeneratedPieceCounts",
    "GeneratedPieceRects",
    "PieceEffectTypes",
    "RefIndex",
    "GeneratedPiecesSides",
    "MaxTime",
    "GameStartTime",
    "TimerStarted",
    "TurnStartTime",
    "TimerCounting",
    "ChangingPhoto",
    "RemainingHuntingPhotosNames",
    "HuntedPiecesDict",
    "PlayerActivatingPowerups_",
    "AbsorbScoreCasters",
    "GameEventInfoJSONs",
};

/// The game's message in which a player tells the master who sits in its seat: name, user id, character, gender,
/// skills, power-ups and seat.
constexpr std::string_view SEAT_STATEMENT = "SendSelfToMasterClient";
constexpr size_t SEAT_STATEMENT_ARGUMENTS = 7;

bool IsMasterOnly(std::string_view key) {
    return std::ranges::any_of(MASTER_ONLY_PROPERTIES, [&](std::string_view name) {
        return name.ends_with('_') ? key.starts_with(name) : key == name;
    });
}

std::string PlayerEntry(int32_t actor) {
    return "p" + std::to_string(actor) + "/";
}

/// Not the name of a property's or an object's entry.
constexpr std::string_view OPTIONS_ENTRY = "-options";

std::string ObjectEntry(int32_t viewId) {
    return "o" + std::to_string(viewId);
}

std::vector<RoomBytes::Change> PropertyChanges(const std::string& prefix, int32_t holder,
                                               const NetProperties& changes) {
    std::vector<RoomBytes::Change> sizes;
    for (const auto& [key, value] : changes) {
        const bool removes = std::holds_alternative<std::monostate>(value);
        sizes.push_back({prefix + key, holder, removes ? 0 : RoomBytes::Of(key, value)});
    }
    return sizes;
}

bool FitsCount(const NetProperties& properties, const NetProperties& changes) {
    const auto added = std::count_if(changes.begin(), changes.end(),
                                     [&](const auto& change) { return !properties.contains(change.first); });
    return properties.size() + static_cast<size_t>(added) <= MAX_PROPERTIES;
}

/// What a seat statement says of the sender's choice, if it is one.
std::optional<RoomWitness::Choice> ChoiceIn(const NetMessage& message) {
    const NetValues& arguments = message.arguments;
    if (message.name != SEAT_STATEMENT || arguments.size() != SEAT_STATEMENT_ARGUMENTS) return std::nullopt;
    const auto* name = std::get_if<std::string>(&arguments[0]);
    const auto* characterId = std::get_if<std::string>(&arguments[2]);
    const auto* powerUps = std::get_if<std::vector<std::string>>(&arguments[5]);
    if (!name || !characterId || !powerUps) return std::nullopt;
    return RoomWitness::Choice{*characterId, *powerUps};
}

}  // namespace

HostedRoom::HostedRoom(const packet::CreateRoom& creation) : id(RandomHex(ID_BYTES)) {
    state.name = creation.name;
    state.options = creation.options;
    MergeProperties(state.properties, creation.properties);
    // The creator becomes the first actor, and holds the options until it leaves.
    const int32_t creator = lastActor + 1;
    size_t optionBytes = sizeof(RoomOptions) + creation.options.lobby.size();
    for (const std::string& property : creation.options.lobbyProperties)
        optionBytes += sizeof(std::string) + property.size();
    auto sizes = PropertyChanges("r", creator, state.properties);
    sizes.push_back({std::string(OPTIONS_ENTRY), creator, optionBytes});
    isWithinLimits = FitsCount({}, state.properties) && heldBytes.Apply(sizes);
}

const RoomPlayer* HostedRoom::KeptPlace(const std::string& userId) const {
    for (const RoomPlayer& player : state.players) {
        if (player.isInactive && player.userId == userId) return &player;
    }
    return nullptr;
}

std::optional<JoinError> HostedRoom::Refusal(const std::string& userId) const {
    if (KeptPlace(userId)) return std::nullopt;
    if (!state.options.isOpen) return JoinError::RoomClosed;
    const int32_t places = state.options.maxPlayers > 0 ? std::min(state.options.maxPlayers, MAX_PLAYERS) : MAX_PLAYERS;
    if (state.PlayerCount() >= places) return JoinError::RoomFull;
    return std::nullopt;
}

void HostedRoom::Admit(RoomPeer& peer) {
    const RoomPlayer* kept = KeptPlace(peer.identity->userId);
    peer.room = this;
    peer.actor = kept ? kept->actor : NewActor();
    if (!kept) state.players.push_back({peer.actor, peer.identity->userId, peer.identity->nickName, false, {}});
    RoomPlayer& player = *state.FindPlayer(peer.actor);
    player.isInactive = false;
    placeKeptUntil.erase(peer.actor);
    if (members.empty()) state.masterActor = peer.actor;

    BroadcastArrival(player, kept != nullptr);
    members[peer.actor] = &peer;
    peer.Send(EncodePacket(packet::Joined{peer.actor, state}));
}

int32_t HostedRoom::NewActor() {
    if (lastActor < MAX_ACTOR) return ++lastActor;
    // However often peers have come and gone, a room holds few players and objects, so a number is free.
    for (int32_t actor = 1;; ++actor) {
        const bool isBorne =
            state.FindPlayer(actor) || std::ranges::any_of(state.objects, [&](const NetObject& object) {
                return object.owner == actor || object.viewId / VIEWS_PER_ACTOR == actor;
            });
        if (!isBorne) return actor;
    }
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
    statedChoices.erase(peer.actor);
    const bool handsOnMastership = state.masterActor == peer.actor && !members.empty();
    if (handsOnMastership) {
        // The master's records go with the role, whole, before anything of the leaver's can go to those who left: the
        // next master goes on with the match from them, and a player who comes back restores it from them.
        state.masterActor = members.begin()->first;
        heldBytes.HandOver(peer.actor, state.masterActor);
    }
    if (keepsPlace) {
        state.FindPlayer(peer.actor)->isInactive = true;
    } else {
        RemovePlayer(peer.actor);
    }
    BroadcastDeparture(packet::PlayerLeft{peer.actor, keepsPlace, state.masterActor}, handsOnMastership);
    peer.room = nullptr;
    peer.actor = 0;
    peer.outbox.Restart();
}

void HostedRoom::ReleaseExpiredPlaces(double now) {
    std::erase_if(placeKeptUntil, [&](const auto& place) {
        if (place.second > now) return false;
        RemovePlayer(place.first);
        BroadcastDeparture(packet::PlayerLeft{place.first, false, state.masterActor}, false);
        return true;
    });
}

void HostedRoom::RemovePlayer(int32_t actor) {
    state.RemovePlayer(actor);
    heldBytes.RemoveAll(PlayerEntry(actor));
    // What the player still holds goes to those who left, as far as their share takes it; the rest is removed, for
    // all. The options stay with the room, even when they no longer fit that share.
    NetProperties removed;
    for (const std::string& entry : heldBytes.HandOver(actor, RoomBytes::FORMER_MEMBERS)) {
        if (entry.starts_with('r')) {
            state.properties.erase(entry.substr(1));
            removed.emplace(entry.substr(1), std::monostate{});
        } else if (entry.starts_with('o')) {
            const int32_t viewId = std::stoi(entry.substr(1));
            state.RemoveObject(viewId);
            Broadcast(packet::Destroy{viewId}, 0);
        }
    }
    if (!removed.empty()) BroadcastWrite(packet::SetRoomProperties{removed, 0});
}

bool HostedRoom::IsPresent(int32_t actor, const std::string& userId) const {
    const RoomPlayer* player = state.FindPlayer(actor);
    return members.contains(actor) && player && player->userId == userId;
}

std::optional<RoomWitness::Choice> HostedRoom::StatedChoice(const std::string& memberId,
                                                            const std::string& masterId) const {
    if (!IsPresent(state.masterActor, masterId)) return std::nullopt;
    for (const auto& [actor, choice] : statedChoices) {
        if (actor != state.masterActor && IsPresent(actor, memberId)) {
            RoomWitness::Choice stated = choice;
            stated.roomId = id;
            return stated;
        }
    }
    return std::nullopt;
}

void HostedRoom::SpendChoice(const std::string& memberId, const std::string& masterId) {
    if (!IsPresent(state.masterActor, masterId)) return;
    std::erase_if(statedChoices, [&](const auto& choice) {
        return choice.first != state.masterActor && IsPresent(choice.first, memberId);
    });
}

void HostedRoom::Broadcast(const Packet& packet, int32_t sender, int32_t exceptActor) {
    const auto encoded = std::make_shared<const std::string>(EncodePacket(packet));
    for (const auto& [actor, peer] : members) {
        if (actor == exceptActor) continue;
        peer->outbox.Add(encoded, sender);
        peer->Flush();
    }
}

void HostedRoom::BroadcastWrite(const packet::SetRoomProperties& write) {
    const auto shared = std::make_shared<const packet::SetRoomProperties>(write);
    const auto encoded = std::make_shared<const std::string>(EncodePacket(write));
    for (const auto& [actor, peer] : members) {
        peer->outbox.AddWrite(shared, encoded, actor);
        peer->Flush();
    }
}

void HostedRoom::BroadcastArrival(const RoomPlayer& player, bool tookKeptPlace) {
    const packet::PlayerJoined arrival{player};
    const auto encoded = std::make_shared<const std::string>(EncodePacket(arrival));
    for (const auto& [actor, peer] : members) {
        peer->outbox.AddArrival(arrival, encoded, tookKeptPlace);
        peer->Flush();
    }
}

void HostedRoom::BroadcastDeparture(const packet::PlayerLeft& departure, bool handsOnMastership) {
    const auto encoded = std::make_shared<const std::string>(EncodePacket(departure));
    for (const auto& [actor, peer] : members) {
        peer->outbox.AddDeparture(departure, encoded, handsOnMastership);
        peer->Flush();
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
    // An honest client writes these only while it is the master, and the master changes only when it leaves.
    if (sender != state.masterActor) {
        std::erase_if(write.changes, [](const auto& change) { return IsMasterOnly(change.first); });
    } else {
        // The game writes each of its records whole whenever it changes, its log of events too: the master is charged
        // only for what a record grows by.
        size_t rewritten = 0;
        for (const auto& [key, value] : write.changes) {
            const auto old = state.properties.find(key);
            if (old != state.properties.end() && IsMasterOnly(key))
                rewritten += std::min(EncodedSize(old->second), EncodedSize(value));
        }
        members.at(sender)->allowance.GiveBack(rewritten);
    }
    if (write.changes.empty()) return true;
    if (!FitsCount(state.properties, write.changes)) return false;
    if (!heldBytes.Apply(PropertyChanges("r", sender, write.changes))) return false;
    MergeProperties(state.properties, write.changes);
    write.sender = sender;
    BroadcastWrite(write);
    return true;
}

bool HostedRoom::On(int32_t sender, packet::SetPlayerProperties& write) {
    NetProperties& properties = state.FindPlayer(sender)->properties;
    if (!FitsCount(properties, write.changes)) return false;
    if (!heldBytes.Apply(PropertyChanges(PlayerEntry(sender), sender, write.changes))) return false;
    MergeProperties(properties, write.changes);
    write.sender = sender;
    Broadcast(write, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::SetRoomAccess& access) {
    if (sender != state.masterActor) return true;
    state.options.isVisible = access.isVisible;
    state.options.isOpen = access.isOpen;
    Broadcast(access, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, packet::Message& message) {
    message.message.sender = sender;
    if (const auto choice = ChoiceIn(message.message)) {
        // The others are shown the name of the account that the sender proved, whatever the sender says.
        std::get<std::string>(message.message.arguments[0]) = members.at(sender)->accountName;
        statedChoices[sender] = *choice;
    }
    switch (message.target) {
        case MessageTarget::All:
        case MessageTarget::Others: Broadcast(message, sender, sender); return true;
        case MessageTarget::AllViaService: Broadcast(message, sender); return true;
        case MessageTarget::Master: {
            RoomPeer& master = *members.at(state.masterActor);
            master.outbox.Add(std::make_shared<const std::string>(EncodePacket(message)), sender);
            master.Flush();
            return true;
        }
    }
    return false;
}

bool HostedRoom::On(int32_t sender, const packet::Instantiate& creation) {
    const NetObject& object = creation.object;
    if (object.owner != sender || object.viewId / VIEWS_PER_ACTOR != sender) return false;
    if (state.FindObject(object.viewId) || state.objects.size() >= MAX_OBJECTS) return false;
    if (!heldBytes.Apply({{ObjectEntry(object.viewId), sender, RoomBytes::Of(object)}})) return false;
    state.objects.push_back(object);
    Broadcast(creation, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::Destroy& destruction) {
    if (!state.Controls(sender, destruction.viewId)) return true;
    state.RemoveObject(destruction.viewId);
    heldBytes.Apply({{ObjectEntry(destruction.viewId), sender, 0}});
    Broadcast(destruction, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::TransferOwnership& transfer) {
    if (!state.Controls(sender, transfer.viewId) || !state.FindPlayer(transfer.owner)) return true;
    state.FindObject(transfer.viewId)->owner = transfer.owner;
    Broadcast(transfer, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::SetObjectState& update) {
    NetObject* object = state.FindObject(update.viewId);
    if (!object || object->owner != sender) return true;
    const size_t size = RoomBytes::Of({object->viewId, object->owner, object->templateName, update.state});
    if (!heldBytes.Apply({{ObjectEntry(update.viewId), sender, size}})) return false;
    object->state = update.state;
    Broadcast(update, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::LoadScene& load) {
    if (sender != state.masterActor) return true;
    state.scene = load.scene;
    Broadcast(load, sender, sender);
    return true;
}

bool HostedRoom::On(int32_t sender, const packet::CloseConnection& order) {
    const auto member = members.find(order.actor);
    if (sender == state.masterActor && member != members.end()) member->second->Close();
    return true;
}

}  // namespace glintrove::backend
