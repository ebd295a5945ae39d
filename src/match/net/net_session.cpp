/*
 * Turns the room client's events into work on scene objects. A created object is composed from the
 * template of its name and entered in views, where later messages, states, transfers and removals
 * look it up by id; an id that is not found is skipped. Events that concern the connection or the
 * room as a whole go through Broadcast to the RoomCallbacks found in the world. An order to load a
 * scene has to end in ResumeDelivery, whether the scene is loaded or refused.
 */
#include "match/net/net_session.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/net/net_behaviour.h"
#include "platform/log.h"

namespace glintrove {

RoomClient& Net() {
    return Shared<NetSession>().client;
}

NetSession::NetSession() : client(*this, Time::RealNow) {
    // Waiting for the scene to be loaded lets what follows the order reach the objects of the new
    // scene.
    Shared<World>().sceneLoaded.Add({this, [this] { client.ResumeDelivery(); }});
}

void NetSession::AddTemplate(const Template<NetBehaviour>& source) {
    templates[source.GetRecipe()->name] = source;
}

void NetSession::Register(int32_t viewId, NetBehaviour& behaviour) {
    behaviour.viewId = viewId;
    views[viewId] = &behaviour;
}

NetBehaviour* NetSession::FindView(int32_t viewId) const {
    const auto view = views.find(viewId);
    return view == views.end() ? nullptr : view->second.Get();
}

void NetSession::OnMessage(const NetMessage& message) {
    if (NetBehaviour* receiver = FindView(message.viewId)) Guard(receiver, [&] { receiver->Receive(message); });
}

void NetSession::OnObjectCreated(const NetObject& object) {
    const auto source = templates.find(object.templateName);
    if (source == templates.end()) {
        Log::Warn("Ignoring a networked object of an unknown kind");
        return;
    }
    const NodeOf<NetBehaviour> node = source->second.Compose();
    // The id and the owner are set before Instantiate, so that code run as the object wakes can
    // already read ViewId, OwnerId and IsMine.
    Register(object.viewId, *node);
    node->SetOwner(object.owner);
    NetBehaviour& behaviour = Instantiate(node);
    // State that came with the object is applied before OnNetInstantiate, which can then rely on
    // it. The lookup by id works because Register has run.
    if (!object.state.empty()) OnObjectStateChanged(object);
    Guard(&behaviour, [&] { behaviour.OnNetInstantiate(); });
}

void NetSession::OnObjectStateChanged(const NetObject& object) {
    if (NetBehaviour* view = FindView(object.viewId)) Guard(view, [&] { view->OnNetState(object.state); });
}

void NetSession::OnObjectDestroyed(int32_t viewId) {
    // FindView needs the entry, so it is erased only afterwards.
    if (NetBehaviour* view = FindView(viewId)) view->GetObject().Destroy();
    views.erase(viewId);
}

void NetSession::OnOwnershipTransferred(const NetObject& object) {
    // The owner changes first, so that receivers of the broadcast see the new OwnerId and IsMine;
    // NetIdentity tests both.
    if (NetBehaviour* view = FindView(object.viewId)) view->SetOwner(object.owner);
    Broadcast(&RoomCallbacks::OnOwnershipTransferred, object);
}

void NetSession::OnLoadScene(const std::string& scene) {
    if (scene == MATCH_SCENE) {
        Shared<World>().LoadScene(scene);
    } else {
        Log::Warn("Ignoring the room's order to load an unknown scene");
        // No scene load follows a refused order, so sceneLoaded would not resume delivery for it.
        client.ResumeDelivery();
    }
}

// The callback's parameters and the arguments are deduced apart, because one may be a const
// reference where the other is a plain type.
template <class... Params, class... Args>
void NetSession::Broadcast(void (RoomCallbacks::*callback)(Params...), const Args&... args) {
    // The receivers are gathered before the first call, since a callback may create or destroy
    // components, as NetIdentity does in OnLeftRoom.
    std::vector<std::pair<Ref<Component>, RoomCallbacks*>> receivers;
    for (RoomCallbacks* receiver : Shared<World>().FindAll<RoomCallbacks>()) {
        receivers.emplace_back(dynamic_cast<Component*>(receiver), receiver);
    }
    for (const auto& receiver : receivers) {
        // The Ref is tested just before each call: a receiver that an earlier one destroyed is
        // passed over, and the rest still get the event.
        if (receiver.first) Guard(receiver.first, [&] { (receiver.second->*callback)(args...); });
    }
}

void NetSession::OnConnectedToNet() {
    Broadcast(&RoomCallbacks::OnConnectedToNet);
}

void NetSession::OnConnectedToMaster() {
    Broadcast(&RoomCallbacks::OnConnectedToMaster);
}

void NetSession::OnJoinedLobby() {
    Broadcast(&RoomCallbacks::OnJoinedLobby);
}

void NetSession::OnDisconnectedFromNet() {
    Broadcast(&RoomCallbacks::OnDisconnectedFromNet);
}

void NetSession::OnJoinedRoom() {
    Broadcast(&RoomCallbacks::OnJoinedRoom);
}

void NetSession::OnLeftRoom() {
    Broadcast(&RoomCallbacks::OnLeftRoom);
}

void NetSession::OnFailedToConnectToNet(DisconnectCause cause) {
    Broadcast(&RoomCallbacks::OnFailedToConnectToNet, cause);
}

void NetSession::OnConnectionFail(DisconnectCause cause) {
    Broadcast(&RoomCallbacks::OnConnectionFail, cause);
}

void NetSession::OnNetCreateRoomFailed(JoinError error) {
    Broadcast(&RoomCallbacks::OnNetCreateRoomFailed, error);
}

void NetSession::OnNetJoinRoomFailed(JoinError error) {
    Broadcast(&RoomCallbacks::OnNetJoinRoomFailed, error);
}

void NetSession::OnNetRandomJoinFailed(JoinError error) {
    Broadcast(&RoomCallbacks::OnNetRandomJoinFailed, error);
}

void NetSession::OnNetPlayerConnected(const RoomPlayer& player) {
    Broadcast(&RoomCallbacks::OnNetPlayerConnected, player);
}

void NetSession::OnNetPlayerDisconnected(const RoomPlayer& player) {
    Broadcast(&RoomCallbacks::OnNetPlayerDisconnected, player);
}

void NetSession::OnNetPlayerActivityChanged(const RoomPlayer& player) {
    Broadcast(&RoomCallbacks::OnNetPlayerActivityChanged, player);
}

void NetSession::OnMasterClientSwitched(const RoomPlayer& master) {
    Broadcast(&RoomCallbacks::OnMasterClientSwitched, master);
}

void NetSession::OnRoomPropertiesChanged(const NetProperties& changes) {
    Broadcast(&RoomCallbacks::OnRoomPropertiesChanged, changes);
}

}  // namespace glintrove
