#pragma once

#include "engine/scene/template.h"
#include "match/net/room_keys.h"
#include "platform/rooms/room_client.h"

namespace glintrove {

class NetBehaviour;

constexpr const char* MENU_SCENE = "MainMenu";
constexpr const char* MATCH_SCENE = "Main";

/// Joins the room client to the scene. It tells every active component that is a `RoomCallbacks` what happens, gives
/// networked objects a body, hands each message to the `NetBehaviour` it is addressed to, and loads the room's scene.
class NetSession final : public Tracked, private RoomListener {
public:
    NetSession();

    void Poll() { client.Poll(); }
    bool IsBusy() const { return client.IsBusy(); }

    /// Lets `RoomClient::Instantiate` make this template by its name, here and on the others.
    void AddTemplate(const Template<NetBehaviour>& source);
    void Register(int32_t viewId, NetBehaviour& behaviour);
    NetBehaviour* FindView(int32_t viewId) const;

    RoomClient client;

private:
    template <class... Params, class... Args>
    void Broadcast(void (RoomCallbacks::*callback)(Params...), const Args&... args);

    void OnConnectedToNet() override;
    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnFailedToConnectToNet(DisconnectCause cause) override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnDisconnectedFromNet() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnNetCreateRoomFailed(JoinError error) override;
    void OnNetJoinRoomFailed(JoinError error) override;
    void OnNetRandomJoinFailed(JoinError error) override;
    void OnNetPlayerConnected(const RoomPlayer& player) override;
    void OnNetPlayerDisconnected(const RoomPlayer& player) override;
    void OnNetPlayerActivityChanged(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& master) override;
    void OnRoomPropertiesChanged(const NetProperties& changes) override;
    void OnOwnershipTransferred(const NetObject& object) override;

    void OnMessage(const NetMessage& message) override;
    void OnObjectCreated(const NetObject& object) override;
    void OnObjectStateChanged(const NetObject& object) override;
    void OnObjectDestroyed(int32_t viewId) override;
    void OnLoadScene(const std::string& scene) override;

    std::map<std::string, Template<NetBehaviour>> templates;
    std::map<int32_t, Ref<NetBehaviour>> views;
};

/// The game's room client.
RoomClient& Net();

/// Nothing outside a room, or when the key is absent or holds another type. `suffix` completes a key that is a prefix.
template <class T>
std::optional<T> GetRoomProperty(RoomKey<T> key, const std::string& suffix = {}) {
    const RoomState* room = Net().Room();
    const T* value = room ? FindProperty<T>(room->properties, std::string(key.name) + suffix) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

/// Sends this key alone.
template <class T>
void SetRoomProperty(RoomKey<T> key, typename RoomKey<T>::Value value, const std::string& suffix = {}) {
    Net().SetRoomProperty(std::string(key.name) + suffix, std::move(value));
}

/// For the keys that only the master writes; on other clients it does nothing.
template <class T>
void SetAsMaster(RoomKey<T> key, typename RoomKey<T>::Value value) {
    if (Net().IsMasterClient()) SetRoomProperty(key, std::move(value));
}

template <class T>
void RemoveRoomProperty(RoomKey<T> key, const std::string& suffix = {}) {
    Net().SetRoomProperty(std::string(key.name) + suffix, {});
}

template <class T>
T GetPlayerProperty(const RoomPlayer& player, RoomKey<T> key) {
    const T* value = FindProperty<T>(player.properties, key.name);
    return value ? *value : T{};
}

template <class T>
void SetPlayerProperty(RoomKey<T> key, typename RoomKey<T>::Value value) {
    Net().SetPlayerProperty(std::string(key.name), std::move(value));
}

}  // namespace glintrove
