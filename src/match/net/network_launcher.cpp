/*
 * Drives the search for a room from a single goal. Pursue sets the goal, starts the timeout, and
 * either requests a room at once or first fetches a ticket and connects. The connection callbacks
 * then call RequestRoom, which turns the goal into a join or a create, and the failure callbacks
 * open a room, retry or give up. Joining takes the goal and resets it to None, which also makes a
 * late timeout or failure harmless. Routines and callbacks that run later therefore have to check
 * the goal again.
 */
#include "match/net/network_launcher.h"

#include "core/general_config.h"
#include "data/player/user.h"
#include "engine/assets/preferences.h"
#include "engine/scene/world.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "match/net/seat_table.h"
#include "platform/log.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"

namespace glintrove {
namespace {

constexpr const char* PREFERENCE_ROOM_KEY = "RoomName";
constexpr const char* PREFERENCE_DISCONNECTED_KEY = "IsDisconnected";
constexpr double CONNECT_TIMEOUT = 30;
constexpr double RETRY_INTERVAL = 1;
constexpr int MEDIUM_PING_MS = 80;
constexpr int HIGH_PING_MS = 140;

constexpr const char* CANNOT_CONNECT = "prompt_connection_timeout_cannot_reconnect";
constexpr const char* ROOM_IS_GONE = "prompt_game_room_not_exist";

}  // namespace

void NetworkLauncher::Awake() {
    Singleton::Awake();
    // The session ignores objects of an unregistered template, and OnJoinedRoom creates one of
    // these.
    Shared<NetSession>().AddTemplate(TemplateOf<DataTransferController>());
}

bool NetworkLauncher::CheckIfDisconnected() {
    return Shared<Preferences>().GetInt(PREFERENCE_DISCONNECTED_KEY) == 1;
}

void NetworkLauncher::SetDcKey() {
    Shared<Preferences>().SetInt(PREFERENCE_DISCONNECTED_KEY, 1);
}

void NetworkLauncher::RemoveDcKey() {
    Shared<Preferences>().SetInt(PREFERENCE_DISCONNECTED_KEY, 0);
}

uint8_t NetworkLauncher::GetPingLevel() {
    const int roundTrip = Net().RoundTripMs();
    // Both bounds are inclusive: 79 ms is low, 80 and 139 are medium, 140 is high.
    if (roundTrip >= HIGH_PING_MS) return PINGLEVEL_HIGH;
    return roundTrip >= MEDIUM_PING_MS ? PINGLEVEL_MEDIUM : PINGLEVEL_LOW;
}

void NetworkLauncher::ConnectToNet() {
    // An offline room is nothing to go back to. The marker must go before it is read below, so
    // that the goal becomes RandomMatch.
    if (Net().IsOffline()) RemoveDcKey();
    wantedRoom = Shared<Preferences>().GetString(PREFERENCE_ROOM_KEY);
    Pursue(CheckIfDisconnected() ? Goal::Rejoin : Goal::RandomMatch);
}

void NetworkLauncher::ConnectAndJoinRoom(const std::string& roomName) {
    Net().SetOfflineMode(false);
    wantedRoom = roomName;
    Pursue(Goal::NamedRoom);
}

void NetworkLauncher::HostPrivateRoom() {
    Net().SetOfflineMode(false);
    Pursue(Goal::PrivateRoom);
}

void NetworkLauncher::Pursue(Goal newGoal) {
    if (Net().InRoom()) return;
    Log::Info("It is connecting to server... ({})", ToText(Net().State()));
    goal = newGoal;
    namesTaken = 0;
    // Ends the timeout and any pending retry of an earlier search, which could otherwise cut this
    // one short.
    StopAllRoutines();
    StartRoutine(GiveUpInTime());
    // On a live connection no connect callback will come to request the room, and no ticket is
    // needed.
    if (Net().IsConnected()) {
        RequestRoom();
    } else {
        Connect();
    }
}

RoomSettings NetworkLauncher::SettingsFor(const std::string& playerId, std::string ticket) {
    return {GeneralConfig::GetSettingAsString("ROOM_SERVER_ADDRESS"),
            GeneralConfig::GetSettingAsString("PROJECT_CODE"),
            GAME_VERSION,
            playerId,
            playerId,
            std::move(ticket)};
}

void NetworkLauncher::FetchTicket(Callback<const std::string&> then) {
    if (ticketIssuer) {
        StartRoutine(HandOver(ticketIssuer(User::Current()->id), std::move(then)));
        return;
    }
    RPCRequestHelper::RoomTicket(
        {this, [then = std::move(then)](const RPCResponse& response) {
             // A failed request becomes an empty ticket, which ConnectWith takes as the reason to
             // give up.
             then(response.IsSuccess() ? RPCResponseHelper::GetRoomTicketResponse(response).ticket : std::string());
         }});
}

Routine NetworkLauncher::HandOver(std::string ticket, Callback<const std::string&> then) {
    // The issuer's ticket is ready at once; waiting a frame keeps the callback from running inside
    // FetchTicket. Both parameters are taken by value because they must outlive this wait.
    co_await NextFrame();
    then(ticket);
}

void NetworkLauncher::Connect() {
    // The ticket goes on a connection that is not encrypted, so it serves once and only for a short while.
    FetchTicket({this, &NetworkLauncher::ConnectWith});
}

void NetworkLauncher::ConnectWith(const std::string& ticket) {
    // The ticket arrives later. By then the search may have been dropped, or another ticket may
    // already have started a connection.
    if (goal == Goal::None || Net().State() != ClientState::Disconnected) return;
    if (ticket.empty()) return GiveUp(CANNOT_CONNECT);
    RoomSettings settings = SettingsFor(User::Current()->id, ticket);
    // SettingsFor fills in GAME_VERSION, but this launcher's own version decides whom the player
    // meets.
    settings.gameVersion = gameVersion;
    Net().Connect(std::move(settings));
}

Routine NetworkLauncher::GiveUpInTime() {
    // The limit of 30 seconds covers the whole search, retries included, and is not restarted by a
    // reconnect. After a successful join the routine still wakes, but finds no goal.
    co_await RealSeconds(CONNECT_TIMEOUT);
    if (goal != Goal::None) GiveUp(CANNOT_CONNECT);
}

void NetworkLauncher::Dismiss() {
    // Cleared before disconnecting, so that the callbacks that follow neither reconnect nor give
    // up a second time.
    goal = Goal::None;
    Net().Disconnect();
    RemoveDcKey();
}

void NetworkLauncher::GiveUp(const std::string& reasonKey) {
    Log::Warn("Giving the room up: {}", reasonKey);
    // Listeners are told last, so a new search that one of them starts is not undone by Dismiss.
    Dismiss();
    gaveUp(reasonKey);
}

void NetworkLauncher::RequestRoom() {
    switch (goal) {
        // The connection callbacks arrive here even when no search is under way.
        case Goal::None: break;
        case Goal::RandomMatch:
            // A room carries the channel of the player who opened it. With a channel index of 3
            // the filter ends in "<= 3", so rooms of channels up to 3 match and one of channel 4
            // does not.
            Net().JoinRandomRoom(
                LOBBY, fmt::format("{} <= {}", RoomKeys::CHANNEL.name, User::Current()->GetChannelIdx()), MAX_PLAYERS);
            break;
        case Goal::PrivateRoom: CreateRoom(); break;
        case Goal::NamedRoom:
        case Goal::Rejoin: Net().JoinRoom(wantedRoom); break;
    }
}

Routine NetworkLauncher::RequestRoomLater() {
    // RequestRoom reads the goal after the wait, so a search that ended meanwhile asks for
    // nothing.
    co_await RealSeconds(RETRY_INTERVAL);
    RequestRoom();
}

void NetworkLauncher::CreateRoom() {
    const std::string open(RoomKeys::OPEN.name);
    const std::string channel(RoomKeys::CHANNEL.name);
    RoomOptions options;
    options.lobby = LOBBY;
    options.isVisible = goal != Goal::PrivateRoom;
    options.maxPlayers = MAX_PLAYERS;
    options.lobbyProperties = {open, channel};
    // The player's last room lives on under the plain name for as long as its other player stays.
    const std::string name = User::Current()->id + (namesTaken > 0 ? fmt::format("-{}", namesTaken) : "");
    Net().CreateRoom(name, options, {{open, std::string("y")}, {channel, User::Current()->GetChannelIdx()}});
}

void NetworkLauncher::OnNetRandomJoinFailed(JoinError /*error*/) {
    // No stranger's room was found, so the player opens one and waits there for others.
    if (goal == Goal::RandomMatch) CreateRoom();
}

void NetworkLauncher::OnNetCreateRoomFailed(JoinError error) {
    if (goal == Goal::None) return;
    // Only a taken name is worth another try. For a player id "p" the names run "p", "p-1", "p-2",
    // until one is free or the timeout ends the search.
    if (error != JoinError::RoomAlreadyExists) return GiveUp(CANNOT_CONNECT);
    ++namesTaken;
    CreateRoom();
}

void NetworkLauncher::OnNetJoinRoomFailed(JoinError error) {
    if (goal != Goal::Rejoin) {
        // A wrong name is no reason to disconnect: the connection stays for another try, and
        // without a goal the timeout does nothing.
        goal = Goal::None;
    } else if (error == JoinError::RoomFull) {
        // The service has yet to notice that the player's former connection is dead.
        StartRoutine(RequestRoomLater());
    } else {
        GiveUp(ROOM_IS_GONE);
    }
}

void NetworkLauncher::OnFailedToConnectToNet(DisconnectCause cause) {
    Log::Warn("Cannot connect to the room service: {}", ToText(cause));
    if (goal == Goal::None) return;
    // A service that closes a new connection has refused its ticket: another try fares no better.
    if (cause == DisconnectCause::BadAddress || cause == DisconnectCause::ClosedByService)
        return GiveUp(CANNOT_CONNECT);
    // Connecting has to wait for OnDisconnectedFromNet, since ConnectWith refuses any state but
    // Disconnected.
    connectsAgain = true;
}

void NetworkLauncher::OnConnectionFail(DisconnectCause cause) {
    Log::Warn("Lost the room service: {}", ToText(cause));
    // A loss during the match leaves the reconnect marker alone, whereas GiveUp would clear it.
    if (Shared<World>().SceneName() != MATCH_SCENE) GiveUp("prompt_connection_lost");
}

void NetworkLauncher::OnDisconnectedFromNet() {
    // The flag is taken whatever the goal, so one failure leads to at most one new attempt.
    // Connect fetches a fresh ticket for it.
    if (std::exchange(connectsAgain, false) && goal != Goal::None) {
        Connect();
    } else if (Net().State() == ClientState::Disconnected) {
        goal = Goal::None;
    }
}

void NetworkLauncher::OnJoinedRoom() {
    const RoomState& room = *Net().Room();
    Log::Info("Joined the room {}", room.name);
    // The goal is cleared before any branch runs, and its old value tells which kind of join this
    // was.
    const Goal reached = std::exchange(goal, Goal::None);
    SetPlayerProperty(PlayerKeys::CHARACTER_LEVEL, User::Current()->GetCurrentCharacterLevel());

    if (std::exchange(switchToOfflineMode, false)) {
        // Stored before the order to load, so that the id is there when the match scene starts.
        SetRoomProperty(RoomKeys::GAME_ID, GlobalGameController::GetInstance()->currentGameID);
        Net().LoadScene(MATCH_SCENE);
    } else if (reached == Goal::Rejoin) {
        // Tested ahead of OPEN, because a match that has already started is exactly what a rejoin
        // looks for.
        OnRejoined();
    } else if (GetRoomProperty(RoomKeys::OPEN) == "n") {
        // A room without the property compares unequal to "n" and so counts as open.
        GiveUp("prompt_match_already_started");
    } else if (reached != Goal::None) {
        // Stored only once the room is accepted, as ConnectToNet reads this name for a later
        // rejoin.
        Shared<Preferences>().SetString(PREFERENCE_ROOM_KEY, room.name);
        Net().Instantiate(TemplateOf<DataTransferController>().GetRecipe()->name);
    }
}

void NetworkLauncher::OnRejoined() {
    const bool isRunning = !Net().Room()->scene.empty() && !GetRoomProperty(RoomKeys::GAME_END).value_or(false);
    // Seats are restored only for a match with a scene and no recorded end. Giving up also clears
    // the marker, so the next ConnectToNet looks for a new match.
    if (!isRunning || !SeatTable::RestoreSeats()) return GiveUp(ROOM_IS_GONE);
    GlobalGameController::GetInstance()->SetGameType(GlobalGameController::GameType::OneOnOne);
}

}  // namespace glintrove
