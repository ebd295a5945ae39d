#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/log.h"
#include "platform/rooms/packets.h"
#include "platform/rooms/room_listener.h"

namespace glintrove {

class RoomLink;

struct RoomSettings {
    /// "host:port" of the room service.
    std::string address;
    std::string appId;
    std::string gameVersion;
    std::string userId;
    std::string nickName;
    /// From the game server, which vouches with it for `userId`. It serves one connection.
    std::string ticket;
};

enum class ClientState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving };

std::string_view ToText(ClientState state);

/// The game's side of the room service. In offline mode it plays the service's part itself, for a room of one.
/// Answers and other players' doings reach the listener from Poll. Requests made in the wrong state are refused with
/// a false result, or ignored.
class RoomClient {
public:
    /// `clock` gives the local time in seconds.
    RoomClient(RoomListener& listener, std::function<double()> clock);
    ~RoomClient();

    /// The least level of the client's own log lines. At `Info` it also tells each change of its state.
    LogLevel logLevel = LogLevel::Warning;

    void Poll();
    /// An answer is outstanding, or another person is in the room.
    bool IsBusy() const;

    bool Connect(RoomSettings settings);
    /// The name that the next connections introduce the player by, in place of the settings' own. Empty gives the
    /// choice back to the settings.
    void SetNickName(std::string name) { nickName = std::move(name); }
    /// Connects with the last settings and a new ticket, and joins the last room.
    bool ReconnectAndRejoin(std::string ticket);
    /// Also ends offline mode.
    void Disconnect();
    /// Going offline counts as connecting. Either change disconnects first.
    void SetOfflineMode(bool offline);

    bool JoinLobby();
    bool CreateRoom(std::string name, RoomOptions options, NetProperties properties = {});
    bool JoinRoom(std::string name);
    /// Joins the fullest visible room of that size whose lobby properties pass `filter`, such as "C0 <= 3".
    bool JoinRandomRoom(std::string lobby = {}, std::string filter = {}, int32_t maxPlayers = 0);
    void LeaveRoom();

    /// Applies at once here and sends only this key. A null value removes it. A write of the key that has not left yet,
    /// as the link is behind, is replaced by this one, which takes its place after whatever was sent in between.
    void SetRoomProperty(const std::string& key, NetValue value);
    void SetPlayerProperty(const std::string& key, NetValue value);
    /// Master only.
    void SetRoomAccess(bool isVisible, bool isOpen);
    void Send(MessageTarget target, NetMessage message);

    /// Creates an object owned by this client, here at once, and returns its view id; 0 outside a room.
    int32_t Instantiate(std::string templateName, NetValues objectState = {});
    void SetObjectState(int32_t viewId, NetValues objectState);
    void TransferOwnership(int32_t viewId, int32_t owner);
    void Destroy(int32_t viewId);
    /// Master only.
    void CloseConnection(int32_t actor);

    /// Loads the scene here and, from the master, on every present and later member.
    void LoadScene(const std::string& scene);
    void ResumeDelivery() { isHolding = false; }

    ClientState State() const { return state; }
    bool IsOffline() const { return isOffline; }
    bool IsConnected() const { return state != ClientState::Disconnected && state != ClientState::Connecting; }
    bool IsConnectedAndReady() const { return state == ClientState::ConnectedToMaster || InRoom(); }
    bool InRoom() const { return state == ClientState::Joined; }
    bool IsMasterClient() const { return InRoom() && room->masterActor == actor; }
    int32_t LocalActor() const { return actor; }
    /// Null outside a room.
    const RoomState* Room() const { return InRoom() ? &*room : nullptr; }
    /// The present room, or the last one as it was when this client left it.
    const std::optional<RoomState>& LastRoom() const { return room; }
    const RoomSettings& Settings() const { return settings; }

    /// The clock that all clients share, in seconds: the local one plus an offset fixed on connecting.
    double Time() const { return clock() + clockOffset; }
    int RoundTripMs() const;

private:
    using Notice = std::function<void(RoomListener&)>;

    bool RequestRoom(const Packet& request);
    void Transmit(const Packet& packet);
    void AnswerOffline(const Packet& packet);
    void End();

    void Deliver(const Packet& packet);
    void On(const packet::Welcome& welcome);
    void On(const packet::Joined& joined);
    void On(const packet::JoinFailed& failure);
    void On(const packet::LeaveRoom& confirmation);
    void OnInRoom(const packet::PlayerJoined& arrival);
    void OnInRoom(const packet::PlayerLeft& departure);
    void OnInRoom(const packet::SetRoomProperties& write);
    void OnInRoom(const packet::SetPlayerProperties& write);
    void OnInRoom(const packet::SetRoomAccess& access);
    void OnInRoom(const packet::Message& message);
    void OnInRoom(const packet::Instantiate& creation);
    void OnInRoom(const packet::Destroy& destruction);
    void OnInRoom(const packet::TransferOwnership& transfer);
    void OnInRoom(const packet::SetObjectState& update);
    void OnInRoom(const packet::LoadScene& load);

    RoomListener& listener;
    std::function<double()> clock;
    double clockOffset = 0;
    RoomSettings settings;
    std::string nickName;
    /// As the log last heard of it.
    ClientState toldState = ClientState::Disconnected;
    std::unique_ptr<RoomLink> link;
    ClientState state = ClientState::Disconnected;
    bool isOffline = false;
    bool isHolding = false;
    bool wantsRejoin = false;

    std::optional<RoomState> room;
    int32_t actor = 0;
    int32_t objectsCreated = 0;

    std::deque<Packet> inbox;
    std::optional<DisconnectCause> loss;
    std::deque<Notice> notices;
    /// Own writes per key that the service has not sent back yet. Until it has, others' values for the key are older.
    std::map<std::string, int> unconfirmedWrites;
    int unconfirmedMessages = 0;
};

}  // namespace glintrove
