#pragma once

#include "engine/scene/component.h"
#include "match/net/net_behaviour.h"
#include "platform/rooms/room_listener.h"

namespace glintrove {

/// Tries the room link without the game around it, in the scene "NetworkTest": it matches into the game's lobby with
/// a channel typed on its panel, rejoins after a drop, and lists the room's and the players' properties. The first
/// one stays in charge across scenes. Its disconnect mark is its own, apart from the game's.
class TestLauncher : public Component, public RoomCallbacks {
public:
    static constexpr const char* SCENE = "NetworkTest";
    static constexpr const char* ROOM_NAME_KEY = "Unnamed";
    static constexpr const char* DISCONNECTED_KEY = "TestLauncherDisconnected";
    static constexpr uint8_t PINGLEVEL_LOW = 0, PINGLEVEL_MEDIUM = 1, PINGLEVEL_HIGH = 2;

    /// Null while there is none.
    static TestLauncher* Instance();
    /// The scene of a launcher alone.
    static std::vector<Node> Scene();

    /// Only clients of one version meet.
    std::string gameVersion = "1";
    std::string originalGameVersion;
    /// While set, a change of focus clears the disconnect mark.
    bool inGame = false;
    int32_t channel = 1;
    int32_t connect_count = 0;
    int32_t maxPlayers = 4;

    void Connect();
    void Disconnect();
    void dismiss();
    void JoinRandomRoom();
    void CreateRoom(const std::string& roomName);
    static void SetDcKey();
    static void RemoveDcKey();
    static bool IsDcKeySet();
    static uint8_t GetPingLevel(int roundTripMs);
    /// Reads the channel as the panel's field does: what is no whole number is 0.
    void SetChannelText(const std::string& text);
    /// Leaves the room and the service for good and goes back to the game's menu, without this launcher, which would
    /// otherwise answer the game's own matchmaking.
    void BackToMenu();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    void OnConnectedToNet() override;
    void OnConnectedToMaster() override;
    void OnFailedToConnectToNet(DisconnectCause cause) override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnDisconnectedFromNet() override;
    void OnJoinedLobby() override;
    void OnNetPlayerConnected(const RoomPlayer& player) override;
    void OnNetPlayerDisconnected(const RoomPlayer& player) override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnNetJoinRoomFailed(JoinError error) override;
    void OnNetRandomJoinFailed(JoinError error) override;
    void OnNetPlayerActivityChanged(const RoomPlayer& player) override;

private:
    void OnGui();
    void ConnectWith(const std::string& ticket);
    void Rejoin();
    void RejoinWith(const std::string& ticket);
    void InstantiateObject();
    std::string NickName() const;

    std::string channelText = "1";
    /// In a room, and not on the way out of it by choice.
    bool isInRoom = false;
};

/// The networked test object: its owner writes a random property of its own player when it is created.
class TestSpawner final : public NetBehaviour {
public:
    static constexpr const char* TEMPLATE = "TestSpawner";
    static Node View(TestSpawner& /*spawner*/) { return Group(); }

protected:
    void OnNetInstantiate() override;
};

}  // namespace glintrove
