#pragma once

#include "core/singleton.h"
#include "platform/rooms/room_client.h"

namespace glintrove {

/// Gets the player into a room: a stranger's, a new one, a friend's, or back into the match that was interrupted.
class NetworkLauncher final : public Singleton<NetworkLauncher>, public RoomCallbacks {
public:
    static constexpr uint8_t PINGLEVEL_LOW = 0;
    static constexpr uint8_t PINGLEVEL_MEDIUM = 1;
    static constexpr uint8_t PINGLEVEL_HIGH = 2;
    static constexpr const char* LOBBY = "QXLobby";
    static constexpr int32_t MAX_PLAYERS = 2;
    static constexpr const char* GAME_VERSION = "1";

    /// Only players who connect with the same version meet. A developer can move to a version of their own.
    std::string gameVersion = GAME_VERSION;
    const std::string originalGameVersion = GAME_VERSION;

    /// When set, the tickets for the room service come from it rather than from the game server, as in tests that run
    /// a room service alone.
    std::function<std::string(const std::string& userId)> ticketIssuer;

    /// Set before disconnecting from a versus room that holds one human. The seats then survive the move, and the
    /// match loads as soon as the offline room is joined.
    bool switchToOfflineMode = false;

    /// No match will come of the search or the rejoin, for the reason behind this text key. The client is
    /// disconnected and the reconnect marker cleared.
    Event<const std::string&> gaveUp;

    /// Rejoins the stored room when the reconnect marker is set; otherwise finds or opens a room in the league.
    void ConnectToNet();
    /// Joins exactly that room. Failure shows as `OnNetJoinRoomFailed`, after which another name may be tried.
    void ConnectAndJoinRoom(const std::string& roomName);
    /// Opens a room that only its name leads to.
    void HostPrivateRoom();

    void Reset() { switchToOfflineMode = false; }
    /// Disconnects for good.
    void Dismiss();
    void GiveUp(const std::string& reasonKey);

    /// The reconnect marker: there is an online match to go back to.
    static bool CheckIfDisconnected();
    static void SetDcKey();
    static void RemoveDcKey();

    static uint8_t GetPingLevel();
    /// With the version that the game starts with.
    static RoomSettings SettingsFor(const std::string& playerId, std::string ticket);
    /// Asks for a ticket for the local player's next connection, and hands it over in a later frame: empty when none
    /// came.
    void FetchTicket(Callback<const std::string&> then);

    void Awake() override;

private:
    enum class Goal { None, RandomMatch, PrivateRoom, NamedRoom, Rejoin };

    void Pursue(Goal newGoal);
    void Connect();
    void ConnectWith(const std::string& ticket);
    Routine HandOver(std::string ticket, Callback<const std::string&> then);
    void RequestRoom();
    void CreateRoom();
    void OnRejoined();
    Routine GiveUpInTime();
    Routine RequestRoomLater();

    void OnConnectedToMaster() override { RequestRoom(); }
    void OnJoinedLobby() override { RequestRoom(); }
    void OnFailedToConnectToNet(DisconnectCause cause) override;
    void OnConnectionFail(DisconnectCause cause) override;
    void OnDisconnectedFromNet() override;
    void OnJoinedRoom() override;
    void OnNetRandomJoinFailed(JoinError error) override;
    void OnNetCreateRoomFailed(JoinError error) override;
    void OnNetJoinRoomFailed(JoinError error) override;

    Goal goal = Goal::None;
    std::string wantedRoom;
    int namesTaken = 0;
    bool connectsAgain = false;
};

}  // namespace glintrove
