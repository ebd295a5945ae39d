/*
 * Takes the game's requests, checks them against the client's state and passes them to Transmit,
 * which sends them over the link or, offline, has AnswerOffline put the service's replies into the
 * inbox. Most changes to the room are applied here at once, often through the same OnInRoom
 * handlers that serve arriving packets. Entering and leaving a room instead wait for an answer
 * that Poll delivers. Connection events are queued as notices for Poll too.
 */
#include "platform/rooms/room_client.h"

#include "platform/rooms/room_link.h"
#include "platform/rooms/wire.h"

namespace glintrove {
namespace {

constexpr int32_t OFFLINE_ACTOR = 1;
constexpr auto OFFLINE_ROOM_NAME = "offline room";

}  // namespace

std::string_view ToText(ClientState state) {
    switch (state) {
        case ClientState::Disconnected: return "Disconnected";
        case ClientState::Connecting: return "Connecting";
        case ClientState::ConnectedToMaster: return "ConnectedToMaster";
        case ClientState::Joining: return "Joining";
        case ClientState::Joined: return "Joined";
        case ClientState::Leaving: return "Leaving";
    }
    return "Unknown";
}

RoomClient::RoomClient(RoomListener& listener, std::function<double()> clock)
    : listener(listener), clock(std::move(clock)) {}

// Defined here because unique_ptr needs the complete RoomLink to delete it, and the header only
// declares that class.
RoomClient::~RoomClient() = default;

// Without a link, so also offline, nothing is outstanding. Outside a room, ConnectedToMaster is
// the one state that waits for no answer.
bool RoomClient::IsBusy() const {
    if (!link) return false;
    if (!InRoom()) return state != ClientState::ConnectedToMaster;
    return room->PlayerCount() > 1 || unconfirmedMessages > 0 || !unconfirmedWrites.empty();
}

int RoomClient::RoundTripMs() const {
    return link ? link->RoundTripMs() : 0;
}

bool RoomClient::Connect(RoomSettings newSettings) {
    if (state != ClientState::Disconnected) return false;
    settings = std::move(newSettings);
    if (!nickName.empty()) settings.nickName = nickName;
    state = ClientState::Connecting;
    // The link must exist before Transmit, which would otherwise drop the Hello.
    link = std::make_unique<RoomLink>(settings.address);
    Transmit(packet::Hello{settings.appId, settings.gameVersion, settings.userId, settings.nickName, settings.ticket});
    return true;
}

// Relies on End keeping room and settings. The wish to rejoin is noted only after Connect
// succeeds, and the Welcome handler then uses it up by asking for the room's name.
bool RoomClient::ReconnectAndRejoin(std::string ticket) {
    if (!room) return false;
    RoomSettings again = settings;
    again.ticket = std::move(ticket);
    if (!Connect(std::move(again))) return false;
    wantsRejoin = true;
    return true;
}

void RoomClient::Disconnect() {
    // Without this check, a second call would announce another disconnect.
    if (state != ClientState::Disconnected) End();
}

// Queues the notices instead of calling the listener, so it hears of the end in a later poll. The
// state is read before it is overwritten, since it decides whether a room was left. Packets still
// in the inbox are dropped, while room stays for LastRoom and ReconnectAndRejoin.
void RoomClient::End() {
    if (InRoom() || state == ClientState::Leaving) notices.emplace_back(&RoomListener::OnLeftRoom);
    notices.emplace_back(&RoomListener::OnDisconnectedFromNet);
    state = ClientState::Disconnected;
    isOffline = isHolding = wantsRejoin = false;
    link.reset();
    inbox.clear();
    loss.reset();
}

void RoomClient::SetOfflineMode(bool offline) {
    if (offline == isOffline) return;
    Disconnect();
    if (!offline) return;
    // Must follow Disconnect, because End clears this flag.
    isOffline = true;
    clockOffset = 0;
    state = ClientState::ConnectedToMaster;
    notices.emplace_back([this](RoomListener& receiver) {
        // Offline mode may have ended again before the notice is delivered.
        if (isOffline) receiver.OnConnectedToMaster();
    });
}

bool RoomClient::JoinLobby() {
    if (state != ClientState::ConnectedToMaster) return false;
    notices.emplace_back(&RoomListener::OnJoinedLobby);
    return true;
}

bool RoomClient::CreateRoom(std::string name, RoomOptions options, NetProperties properties) {
    return RequestRoom(packet::CreateRoom{std::move(name), std::move(options), std::move(properties)});
}

bool RoomClient::JoinRoom(std::string name) {
    return RequestRoom(packet::JoinRoom{std::move(name)});
}

bool RoomClient::JoinRandomRoom(std::string lobby, std::string filter, int32_t maxPlayers) {
    return RequestRoom(packet::JoinRandomRoom{std::move(lobby), std::move(filter), maxPlayers});
}

bool RoomClient::RequestRoom(const Packet& request) {
    if (state != ClientState::ConnectedToMaster) return false;
    // Set before Transmit, because AnswerOffline recognizes a room request by this state.
    state = ClientState::Joining;
    Transmit(request);
    return true;
}

void RoomClient::LeaveRoom() {
    if (!InRoom()) return;
    state = ClientState::Leaving;
    // A pending scene load would otherwise keep Poll from delivering the confirmation.
    isHolding = false;
    Transmit(packet::LeaveRoom{});
}

void RoomClient::SetRoomProperty(const std::string& key, NetValue value) {
    if (!InRoom()) return;
    NetProperties changes{{key, std::move(value)}};
    MergeProperties(room->properties, changes);
    // Offline no write comes back, so counting one would leave the key unconfirmed.
    if (isOffline || !link) return;
    // Two writes of a key, the first still unsent, count 1, then 2, then 1 again, which matches
    // the single confirmation to come.
    ++unconfirmedWrites[key];
    // An older write of the key that has not left yet is replaced, and so never confirmed.
    if (link->Send(EncodePacket(packet::SetRoomProperties{std::move(changes), actor}), key)) --unconfirmedWrites[key];
}

void RoomClient::SetPlayerProperty(const std::string& key, NetValue value) {
    if (!InRoom()) return;
    const packet::SetPlayerProperties write{{{key, std::move(value)}}, actor};
    Transmit(write);
    OnInRoom(write);
}

void RoomClient::SetRoomAccess(bool isVisible, bool isOpen) {
    if (!IsMasterClient()) return;
    const packet::SetRoomAccess access{isVisible, isOpen};
    Transmit(access);
    OnInRoom(access);
}

// All reaches the listener within this call, whereas AllViaService reaches it only when the
// message comes back, so that it takes its place among the others' messages. What the master sends
// to the master never goes out.
void RoomClient::Send(MessageTarget target, NetMessage message) {
    if (!InRoom()) return;
    message.sender = actor;
    const bool staysHere = target == MessageTarget::Master && IsMasterClient();
    if (target == MessageTarget::AllViaService) ++unconfirmedMessages;
    if (!staysHere) Transmit(packet::Message{target, message});
    if (staysHere || target == MessageTarget::All) listener.OnMessage(message);
}

int32_t RoomClient::Instantiate(std::string templateName, NetValues objectState) {
    // The number within the actor stays below VIEWS_PER_ACTOR, so dividing a view id by it gives
    // back the actor. If it were 1000, actor 2's third object would get 2003. Numbers start at 1,
    // and destroying an object does not free its number.
    if (!InRoom() || objectsCreated + 1 >= VIEWS_PER_ACTOR) return 0;
    const int32_t viewId = actor * VIEWS_PER_ACTOR + ++objectsCreated;
    const packet::Instantiate creation{{viewId, actor, std::move(templateName), std::move(objectState)}};
    Transmit(creation);
    OnInRoom(creation);
    return viewId;
}

void RoomClient::SetObjectState(int32_t viewId, NetValues objectState) {
    NetObject* object = InRoom() ? room->FindObject(viewId) : nullptr;
    // Only the owner may write the state, and an unchanged one sends nothing. The listener is not
    // called for our own write.
    if (!object || object->owner != actor || object->state == objectState) return;
    object->state = objectState;
    Transmit(packet::SetObjectState{viewId, std::move(objectState)});
}

// The new owner must be a player in the room. OnInRoom applies the change and calls
// OnOwnershipTransferred before this returns.
void RoomClient::TransferOwnership(int32_t viewId, int32_t owner) {
    if (!InRoom() || !room->Controls(actor, viewId) || !room->FindPlayer(owner)) return;
    const packet::TransferOwnership transfer{viewId, owner};
    Transmit(transfer);
    OnInRoom(transfer);
}

void RoomClient::Destroy(int32_t viewId) {
    if (!InRoom() || !room->Controls(actor, viewId)) return;
    const packet::Destroy destruction{viewId};
    Transmit(destruction);
    OnInRoom(destruction);
}

void RoomClient::CloseConnection(int32_t otherActor) {
    if (IsMasterClient()) Transmit(packet::CloseConnection{otherActor});
}

void RoomClient::LoadScene(const std::string& scene) {
    if (IsMasterClient()) {
        room->scene = scene;
        Transmit(packet::LoadScene{scene});
    }
    // Holds back the inbox until ResumeDelivery. It is set before the listener is called, so that
    // a listener may resume from within OnLoadScene.
    isHolding = true;
    listener.OnLoadScene(scene);
}

// With neither a link nor offline mode, the packet is dropped.
void RoomClient::Transmit(const Packet& packet) {
    if (link) {
        link->Send(EncodePacket(packet));
    } else if (isOffline) {
        AnswerOffline(packet);
    }
}

// Replies go through the inbox, so the listener gets them from Poll as it would online. While
// joining, any request succeeds: a created room keeps its name, options and properties, and other
// requests lead to the room named OFFLINE_ROOM_NAME.
void RoomClient::AnswerOffline(const Packet& request) {
    if (state == ClientState::Joining) {
        RoomState offlineRoom;
        offlineRoom.name = OFFLINE_ROOM_NAME;
        offlineRoom.players.push_back({OFFLINE_ACTOR, settings.userId, settings.nickName, false, {}});
        offlineRoom.masterActor = OFFLINE_ACTOR;
        if (const auto* creation = std::get_if<packet::CreateRoom>(&request)) {
            offlineRoom.name = creation->name;
            offlineRoom.options = creation->options;
            MergeProperties(offlineRoom.properties, creation->properties);
        }
        inbox.emplace_back(packet::Joined{OFFLINE_ACTOR, std::move(offlineRoom)});
        return;
    }
    const auto* message = std::get_if<packet::Message>(&request);
    // A LeaveRoom comes back as its own confirmation. Other packets need no reply, as the caller
    // has already applied them.
    if (state == ClientState::Leaving || (message && message->target == MessageTarget::AllViaService)) {
        inbox.push_back(request);
    }
}

}  // namespace glintrove
