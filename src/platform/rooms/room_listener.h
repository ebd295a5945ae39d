#pragma once

#include "platform/rooms/room_state.h"

namespace glintrove {

/// What happens to a room client. The client's own view of the room is already up to date in every call.
class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;

    virtual void OnConnectedToNet() {}
    /// The client is connected and in no room: after connecting, going offline or leaving a room.
    virtual void OnConnectedToMaster() {}
    virtual void OnJoinedLobby() {}
    /// A connection never came about. OnDisconnectedFromNet follows.
    virtual void OnFailedToConnectToNet(DisconnectCause /*cause*/) {}
    /// A standing connection was lost. OnDisconnectedFromNet follows.
    virtual void OnConnectionFail(DisconnectCause /*cause*/) {}
    /// Raised for a deliberate disconnect too.
    virtual void OnDisconnectedFromNet() {}

    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnNetCreateRoomFailed(JoinError /*error*/) {}
    virtual void OnNetJoinRoomFailed(JoinError /*error*/) {}
    virtual void OnNetRandomJoinFailed(JoinError /*error*/) {}

    virtual void OnNetPlayerConnected(const RoomPlayer& /*player*/) {}
    virtual void OnNetPlayerDisconnected(const RoomPlayer& /*player*/) {}
    virtual void OnNetPlayerActivityChanged(const RoomPlayer& /*player*/) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& /*master*/) {}
    /// Another member wrote these room properties.
    virtual void OnRoomPropertiesChanged(const NetProperties& /*changes*/) {}
    virtual void OnOwnershipTransferred(const NetObject& /*object*/) {}
};

/// The one receiver of a room client, which also gives its objects, messages and scenes a body.
class RoomListener : public RoomCallbacks {
public:
    virtual void OnMessage(const NetMessage& /*message*/) {}
    virtual void OnObjectCreated(const NetObject& /*object*/) {}
    virtual void OnObjectStateChanged(const NetObject& /*object*/) {}
    virtual void OnObjectDestroyed(int32_t /*viewId*/) {}
    /// The scene is to be loaded. Nothing more is delivered until RoomClient::ResumeDelivery.
    virtual void OnLoadScene(const std::string& /*scene*/) {}
};

}  // namespace glintrove
