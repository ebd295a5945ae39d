/*
 * Brings what the service sent to the listener. Poll decodes the link's packets into the inbox,
 * runs the queued notices, then hands packets in order to Deliver, which picks an On or OnInRoom
 * handler by type. Handlers update the state and the room before they call the listener, which may
 * call back into the client, so they check the state again or pass copies where that matters.
 * While isHolding is set, packets stay in the inbox.
 */
#include <utility>

#include "platform/log.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_link.h"
#include "platform/rooms/wire.h"

namespace glintrove {

void RoomClient::Poll() {
    if (link) {
        const RoomLink::Arrivals arrivals = link->Receive();
        for (const std::string& bytes : arrivals.packets) {
            if (auto packet = DecodePacket(bytes)) {
                inbox.push_back(std::move(*packet));
            } else {
                if (logLevel <= LogLevel::Warning) Log::Warn("The room service sent a malformed packet");
            }
        }
        if (arrivals.end) loss = arrivals.end;
    }

    // What the listener sets off in these calls waits for the next poll.
    size_t due = inbox.size();
    // The exchange leaves an empty queue behind, so notices added during these calls neither run
    // now nor disturb the loop.
    for (const Notice& notice : std::exchange(notices, {})) notice(listener);
    // A handler may start holding, or a listener may disconnect and so clear the inbox, hence the
    // checks on each turn. If 3 packets are due and a call adds a fourth, that one stays for the
    // next poll.
    for (; due > 0 && !isHolding && !inbox.empty(); --due) {
        // Taken out before delivery, as a listener that disconnects clears the inbox.
        const Packet packet = std::move(inbox.front());
        inbox.pop_front();
        Deliver(packet);
    }

    // Whatever arrived before the connection broke is delivered first, even if a scene load delays
    // it over several polls.
    if (loss && inbox.empty() && !isHolding) {
        const auto report =
            state == ClientState::Connecting ? &RoomListener::OnFailedToConnectToNet : &RoomListener::OnConnectionFail;
        // The cause is copied because End resets loss. Queued ahead of End's own notices, the
        // report comes before OnLeftRoom and OnDisconnectedFromNet.
        notices.emplace_back([report, cause = *loss](RoomListener& receiver) { (receiver.*report)(cause); });
        End();
    }

    if (state != toldState && logLevel <= LogLevel::Info) {
        Log::Info("The room client is {}, was {}", ToText(state), ToText(toldState));
    }
    // Updated even when nothing is logged, so a later change of logLevel does not bring up an old
    // transition.
    toldState = state;
}

// The overload is chosen at compile time. On handlers check the state themselves, OnInRoom
// handlers run only in a room, and packet types with neither, such as Hello, are ignored.
void RoomClient::Deliver(const Packet& packet) {
    std::visit(
        [this](const auto& content) {
            if constexpr (requires { this->On(content); }) {
                this->On(content);
            } else if constexpr (requires { this->OnInRoom(content); }) {
                if (InRoom()) this->OnInRoom(content);
            }
        },
        packet);
}

void RoomClient::On(const packet::Welcome& welcome) {
    if (state != ClientState::Connecting) return;
    // With a service time of 500 and a local clock at 20, the offset is 480, so Time gives 501 one
    // second later.
    clockOffset = welcome.serviceTime - clock();
    state = ClientState::ConnectedToMaster;
    listener.OnConnectedToNet();
    // A listener that disconnected in the call above has cleared wantsRejoin through End. When
    // rejoining, OnConnectedToMaster is left out, since the client is already joining.
    if (std::exchange(wantsRejoin, false)) {
        JoinRoom(room->name);
    } else if (state == ClientState::ConnectedToMaster) {
        listener.OnConnectedToMaster();
    }
}

void RoomClient::On(const packet::Joined& joined) {
    if (state != ClientState::Joining) return;
    state = ClientState::Joined;
    room = joined.room;
    actor = joined.actor;
    unconfirmedWrites.clear();
    unconfirmedMessages = 0;
    objectsCreated = 0;
    for (const NetObject& object : room->objects) {
        // After a rejoin under the same actor number, numbering goes on after our last object in
        // the list, so that new ids do not collide with it. If VIEWS_PER_ACTOR were 1000, actor 2
        // with object 2005 would continue at 2006.
        if (object.viewId / VIEWS_PER_ACTOR == actor) objectsCreated = object.viewId % VIEWS_PER_ACTOR;
    }

    listener.OnJoinedRoom();
    // Walks the packet's list, because the listener may create or destroy objects in room, or
    // leave it, during these calls.
    for (const NetObject& object : joined.room.objects) {
        if (InRoom()) listener.OnObjectCreated(object);
    }
    if (InRoom() && !joined.room.scene.empty()) OnInRoom(packet::LoadScene{joined.room.scene});
}

void RoomClient::On(const packet::JoinFailed& failure) {
    if (state != ClientState::Joining) return;
    // Set before the listener is called, so that it can request another room right away.
    state = ClientState::ConnectedToMaster;
    switch (failure.kind) {
        case packet::JoinKind::Create: listener.OnNetCreateRoomFailed(failure.error); break;
        case packet::JoinKind::ByName: listener.OnNetJoinRoomFailed(failure.error); break;
        case packet::JoinKind::Random: listener.OnNetRandomJoinFailed(failure.error); break;
    }
}

void RoomClient::On(const packet::LeaveRoom& /*confirmation*/) {
    if (state != ClientState::Leaving) return;
    state = ClientState::ConnectedToMaster;
    listener.OnLeftRoom();
    // The listener may already have asked for another room or disconnected in OnLeftRoom.
    if (state == ClientState::ConnectedToMaster && !isOffline) listener.OnConnectedToMaster();
}

void RoomClient::OnInRoom(const packet::PlayerJoined& arrival) {
    // A player who returns takes over the kept entry, so the actor is not listed twice.
    if (RoomPlayer* kept = room->FindPlayer(arrival.player.actor)) {
        *kept = arrival.player;
        listener.OnNetPlayerActivityChanged(arrival.player);
    } else {
        room->players.push_back(arrival.player);
        listener.OnNetPlayerConnected(arrival.player);
    }
}

void RoomClient::OnInRoom(const packet::PlayerLeft& departure) {
    RoomPlayer* present = room->FindPlayer(departure.actor);
    if (!present) return;
    present->isInactive = departure.keepsPlace;
    // Copied because removing the player invalidates the pointer, and the listener is told
    // afterwards.
    const RoomPlayer leaver = *present;
    if (!departure.keepsPlace) room->RemovePlayer(departure.actor);

    // The exchange returns the former master, so the switch is announced only when the actor
    // differs, and before the departure is.
    const bool masterChanged = std::exchange(room->masterActor, departure.masterActor) != departure.masterActor;
    if (const RoomPlayer* master = masterChanged ? room->FindPlayer(departure.masterActor) : nullptr) {
        listener.OnMasterClientSwitched(RoomPlayer(*master));
    }
    if (departure.keepsPlace) {
        listener.OnNetPlayerActivityChanged(leaver);
    } else {
        listener.OnNetPlayerDisconnected(leaver);
    }
}

// Skips keys with own writes outstanding. If our write of a key is unconfirmed and another
// player's arrives, that one came earlier in the service's order, and ours stays. Our confirmation
// then brings the count from 1 to 0, and later writes apply again.
void RoomClient::OnInRoom(const packet::SetRoomProperties& write) {
    NetProperties changes;
    for (const auto& [key, value] : write.changes) {
        const auto own = unconfirmedWrites.find(key);
        if (own == unconfirmedWrites.end()) {
            changes.emplace(key, value);
        } else if (write.sender == actor && --own->second == 0) {
            unconfirmedWrites.erase(own);
        }
    }
    if (changes.empty()) return;
    MergeProperties(room->properties, changes);
    listener.OnRoomPropertiesChanged(changes);
}

void RoomClient::OnInRoom(const packet::SetPlayerProperties& write) {
    if (RoomPlayer* player = room->FindPlayer(write.sender)) MergeProperties(player->properties, write.changes);
}

void RoomClient::OnInRoom(const packet::SetRoomAccess& access) {
    room->options.isVisible = access.isVisible;
    room->options.isOpen = access.isOpen;
}

void RoomClient::OnInRoom(const packet::Message& message) {
    if (message.target == MessageTarget::AllViaService && message.message.sender == actor) --unconfirmedMessages;
    listener.OnMessage(message.message);
}

void RoomClient::OnInRoom(const packet::Instantiate& creation) {
    room->objects.push_back(creation.object);
    listener.OnObjectCreated(creation.object);
}

void RoomClient::OnInRoom(const packet::Destroy& destruction) {
    if (!room->FindObject(destruction.viewId)) return;
    room->RemoveObject(destruction.viewId);
    listener.OnObjectDestroyed(destruction.viewId);
}

void RoomClient::OnInRoom(const packet::TransferOwnership& transfer) {
    if (NetObject* object = room->FindObject(transfer.viewId)) {
        object->owner = transfer.owner;
        // A copy, as the listener may change the object list that the pointer leads into.
        listener.OnOwnershipTransferred(NetObject(*object));
    }
}

void RoomClient::OnInRoom(const packet::SetObjectState& update) {
    if (NetObject* object = room->FindObject(update.viewId)) {
        object->state = update.state;
        listener.OnObjectStateChanged(NetObject(*object));
    }
}

void RoomClient::OnInRoom(const packet::LoadScene& load) {
    room->scene = load.scene;
    isHolding = true;
    listener.OnLoadScene(load.scene);
}

}  // namespace glintrove
