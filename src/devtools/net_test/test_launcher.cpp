/*
 * Runs a room session as a chain of callbacks, steered from a debug panel. Connecting fetches a
 * ticket first; once the service answers, the launcher either matches at random or goes back to a
 * kept room, depending on the disconnect mark in the preferences. A random match that fails leads
 * to a new room while the link is still up. A flag tells drops from chosen exits, so it has to be
 * cleared before the link is closed; only a drop from a started room leads to an automatic rejoin.
 */
#include "devtools/net_test/test_launcher.h"

#include <imgui.h>

#include "app/states/game_state_download.h"
#include "app/states/game_state_manager.h"
#include "core/string_extensions.h"
#include "data/player/user.h"
#include "devtools/net_test/net_player_name_input_field.h"
#include "engine/assets/preferences.h"
#include "engine/render/overlay.h"
#include "engine/scene/random.h"
#include "match/net/net_identity.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "platform/log.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int32_t PLAYER_TTL_MS = 10000;
constexpr int MEDIUM_PING_MS = 80;
constexpr int HIGH_PING_MS = 140;
/// The room that a rejoin asks for when no room name was kept.
constexpr const char* NO_KEPT_ROOM = "JoinRoomFail";

// Holds the launcher in charge: Awake fills it in and Instance reads it.
struct Current {
    Ref<TestLauncher> launcher;
};

// Turns a property into text for the panel. Strings and numbers are shown as they are, and a value
// of another type becomes "...", so the visitor covers each type that the variant can hold.
std::string PropertyText(const NetValue& value) {
    return std::visit(
        [](const auto& item) -> std::string {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, std::string>) {
                return item;
            } else if constexpr (std::is_arithmetic_v<Item>) {
                return fmt::format("{}", item);
            } else {
                return "...";
            }
        },
        value);
}

bool IsStarted(const RoomState& room) {
    // A missing property, or one that is not a string, counts as not started.
    const std::string* open = FindProperty<std::string>(room.properties, RoomKeys::OPEN.name);
    return open && *open == "n";
}

}  // namespace

TestLauncher* TestLauncher::Instance() {
    return Shared<Current>().launcher;
}

std::vector<Node> TestLauncher::Scene() {
    // The name component sits on the text field's own object, which is where its Start looks for
    // an input field.
    return {Make<TestLauncher>().Named("TestLauncher"), TextField(Verbatim("Player name"), 0)
                                                            .Width(600)
                                                            .Anchor(TOP)
                                                            .At(0, -160)
                                                            .Named("PlayerName")
                                                            .With<NetPlayerNameInputField>()};
}

void TestLauncher::Awake() {
    Ref<TestLauncher>& current = Shared<Current>().launcher;
    // A later launcher removes itself before it registers or keeps anything, so the first one
    // stays in charge. The check against itself lets the current one pass.
    if (current && current.Get() != this) {
        GetObject().Destroy();
        return;
    }
    current = this;
    originalGameVersion = gameVersion;
    Shared<NetSession>().AddTemplate(TemplateOf<TestSpawner>());
    GetObject().KeepAcrossScenes();
}

void TestLauncher::OnEnable() {
    Shared<Overlay>().onGui.Add({this, &TestLauncher::OnGui});
}

void TestLauncher::OnDisable() {
    // Pairs with OnEnable; without it the overlay would go on calling a disabled launcher, and
    // enabling it again would add a second panel handler.
    Shared<Overlay>().onGui.RemoveAllOf(this);
}

std::string TestLauncher::NickName() const {
    // Without a signed-in user the text of the key constant serves as the name. The result also
    // names the room that is created after a failed random match.
    return User::Current() ? User::Current()->id : ROOM_NAME_KEY;
}

void TestLauncher::Connect() {
    Log::Info("It is connecting to server...");
    // The connection is opened later, in ConnectWith, when the ticket has arrived.
    NetworkLauncher::GetInstance()->FetchTicket({this, &TestLauncher::ConnectWith});
}

void TestLauncher::ConnectWith(const std::string& ticket) {
    RoomSettings settings = NetworkLauncher::SettingsFor(NickName(), ticket);
    // Replaces the version in the game's settings with the launcher's own, which decides whom it
    // can meet.
    settings.gameVersion = gameVersion;
    Net().Connect(std::move(settings));
}

void TestLauncher::Rejoin() {
    NetworkLauncher::GetInstance()->FetchTicket({this, &TestLauncher::RejoinWith});
}

void TestLauncher::RejoinWith(const std::string& ticket) {
    Net().ReconnectAndRejoin(ticket);
}

void TestLauncher::Disconnect() {
    // Cleared first, so that OnDisconnectedFromNet takes this for a chosen exit and does not
    // rejoin.
    isInRoom = false;
    Net().Disconnect();
}

void TestLauncher::dismiss() {
    isInRoom = false;
    Net().LeaveRoom();
    Net().Disconnect();
    // With the mark gone, the next connection matches at random and does not look for the old
    // room.
    RemoveDcKey();
}

void TestLauncher::JoinRandomRoom() {
    Log::Info("Trying to Join Random with Channel:{}", channel);
    // The filter accepts rooms whose channel is at most this one: with channel 3, a room of
    // channel 2 fits and one of channel 4 does not.
    Net().JoinRandomRoom(NetworkLauncher::LOBBY, fmt::format("{} <= {}", RoomKeys::CHANNEL.name, channel), maxPlayers);
}

void TestLauncher::CreateRoom(const std::string& roomName) {
    const std::string channelKey(RoomKeys::CHANNEL.name);
    RoomOptions options;
    options.lobby = NetworkLauncher::LOBBY;
    options.maxPlayers = maxPlayers;
    options.playerTtlMs = PLAYER_TTL_MS;
    // Lists the channel for the lobby, because the filter in JoinRandomRoom compares it there.
    options.lobbyProperties = {channelKey};
    Net().CreateRoom(roomName, options, {{channelKey, channel}});
}

void TestLauncher::SetDcKey() {
    Shared<Preferences>().SetInt(DISCONNECTED_KEY, 1);
}

void TestLauncher::RemoveDcKey() {
    // The mark is set to 0, not deleted; IsDcKeySet accepts only 1.
    Shared<Preferences>().SetInt(DISCONNECTED_KEY, 0);
}

bool TestLauncher::IsDcKeySet() {
    return Shared<Preferences>().GetInt(DISCONNECTED_KEY) == 1;
}

uint8_t TestLauncher::GetPingLevel(int roundTripMs) {
    // The higher limit is tested first and both limits belong to the upper level: 79 is low, 80
    // and 139 are medium, 140 is high.
    if (roundTripMs >= HIGH_PING_MS) return PINGLEVEL_HIGH;
    return roundTripMs >= MEDIUM_PING_MS ? PINGLEVEL_MEDIUM : PINGLEVEL_LOW;
}

void TestLauncher::SetChannelText(const std::string& text) {
    channelText = text;
    // Parsed in 64 bits so that the range can be checked before narrowing: " 7 " gives 7, while
    // 3000000000 gives 0 and does not wrap. The typed text is kept as it is for the panel.
    const std::optional<int64_t> number = ParseInt64(Trim(text));
    channel = number && *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<int32_t>(*number) : 0;
}

void TestLauncher::InstantiateObject() {
    NetIdentity::NetInstantiate(TestSpawner::TEMPLATE);
}

void TestLauncher::OnApplicationPause(bool /*isPaused*/) {
    const RoomState* room = Net().Room();
    if (!room) return;
    // The room has to be read before the link is closed. Disconnect prevents an automatic rejoin,
    // so the mark is what sends the next connection back to a room.
    if (IsStarted(*room)) SetDcKey();
    Disconnect();
}

void TestLauncher::OnApplicationFocus(bool /*hasFocus*/) {
    if (inGame) RemoveDcKey();
}

void TestLauncher::BackToMenu() {
    dismiss();
    // Awake keeps this object across scenes, so loading the menu would not remove it.
    GetObject().Destroy();
    GameStateManager::GetInstance()->LoadMenuAndEnter<GameState_Download>();
}

void TestLauncher::OnApplicationQuit() {
    Log::Info("The test launcher quits");
}

void TestLauncher::OnConnectedToNet() {
    Log::Info("OnConnectedToNet");
}

void TestLauncher::OnConnectedToMaster() {
    Log::Info("OnConnectedToMaster");
    // Without the mark this is an ordinary connection, and only these are counted. With it, the
    // kept room is joined by name; a kept name that is empty joins nothing.
    if (!IsDcKeySet()) {
        JoinRandomRoom();
        ++connect_count;
        return;
    }
    const Preferences& preferences = Shared<Preferences>();
    if (!preferences.HasKey(ROOM_NAME_KEY)) {
        Net().JoinRoom(NO_KEPT_ROOM);
    } else if (const std::string room = preferences.GetString(ROOM_NAME_KEY); !room.empty()) {
        Log::Info("Trying to reconnect previous room");
        Net().JoinRoom(room);
    }
}

void TestLauncher::OnFailedToConnectToNet(DisconnectCause cause) {
    Log::Warn("OnFailedToConnectToNet: {}", ToText(cause));
    // A connection that could not be made drops the mark, so the next successful one starts with a
    // random match.
    RemoveDcKey();
}

void TestLauncher::OnConnectionFail(DisconnectCause cause) {
    Log::Warn("OnConnectionFail: {}", ToText(cause));
}

void TestLauncher::OnDisconnectedFromNet() {
    // Reads the flag and clears it in one step. It is still true only after a drop, since
    // Disconnect and dismiss clear it beforehand.
    const bool wasInRoom = std::exchange(isInRoom, false);
    Log::Warn("OnDisconnectedFromNet, {}", wasInRoom ? "dropped from a room" : "not in a room");
    const std::optional<RoomState>& last = Net().LastRoom();
    if (wasInRoom && last && IsStarted(*last)) Rejoin();
}

void TestLauncher::OnJoinedLobby() {
    Log::Info("OnJoinedLobby");
    InstantiateObject();
}

void TestLauncher::OnNetPlayerConnected(const RoomPlayer& player) {
    Log::Info("OnNetPlayerConnected: {}, , {}", player.actor, player.nickName);
}

void TestLauncher::OnNetPlayerDisconnected(const RoomPlayer& player) {
    Log::Info("OnNetPlayerDisconnected: {}, , {}", player.actor, player.nickName);
}

void TestLauncher::OnJoinedRoom() {
    isInRoom = true;
    Log::Info("OnJoinedRoom: {}", Net().Room()->name);
    // The local player may not be found in the list; the log then shows an empty user ID.
    const RoomPlayer* self = Net().Room()->FindPlayer(Net().LocalActor());
    Log::Info("User Id : {}, ActorId : {}", self ? self->userId : "", Net().LocalActor());
}

void TestLauncher::OnLeftRoom() {
    // A drop says this before the disconnect, which then rejoins.
    Log::Warn("OnLeftRoom");
}

void TestLauncher::OnNetJoinRoomFailed(JoinError error) {
    Log::Warn("OnNetJoinRoomFailed: {}", ToText(error));
}

void TestLauncher::OnNetRandomJoinFailed(JoinError error) {
    Log::Info("OnNetRandomJoinFailed: {}", ToText(error));
    // A room can be created only over a live link, so a failure that came with a lost connection
    // ends here.
    if (!Net().IsConnected()) return;
    Log::Info("Still Fail , Create Room with Channel : {}", channel);
    if (TestLauncher* launcher = Instance()) launcher->CreateRoom(NickName());
}

void TestLauncher::OnNetPlayerActivityChanged(const RoomPlayer& player) {
    Log::Info("OnNetPlayerActivityChanged: {}", player.actor);
}

void TestLauncher::OnGui() {
    // Below the room inspector's button.
    ImGui::SetNextWindowPos({0, 120}, ImGuiCond_Appearing);
    // ImGui wants End after each Begin, even when Begin returns false for a collapsed window. The
    // text after ### is the window's ID, so the title can change without losing its state.
    if (!ImGui::Begin("Room test###TestLauncher", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return ImGui::End();
    std::array<char, 16> text{};
    // Copies at most 15 characters, and copy adds no terminator; the zeros that the array starts
    // with provide it.
    channelText.copy(text.data(), text.size() - 1);
    if (ImGui::InputText("Channel", text.data(), text.size())) SetChannelText(text.data());
    if (Net().IsConnected()) {
        if (ImGui::Button("Disconnect")) Disconnect();
        ImGui::SameLine();
        if (ImGui::Button("Instantiate Object")) InstantiateObject();
        // Looked up after the buttons have been handled, and null when connected outside a room.
        if (const RoomState* room = Net().Room()) {
            ImGui::Text("Room Name :%s", room->name.c_str());
            ImGui::Text("Player Count :%d", room->PlayerCount());
            for (const auto& [key, value] : room->properties) {
                ImGui::Text("%s => %s", key.c_str(), PropertyText(value).c_str());
            }
            for (const RoomPlayer& player : room->players) {
                ImGui::Text("Player : %s[%d]", player.nickName.c_str(), player.actor);
                for (const auto& [key, value] : player.properties) {
                    ImGui::Text("%s : %s", key.c_str(), PropertyText(value).c_str());
                }
            }
        }
    } else {
        if (ImGui::Button("Connect")) Connect();
        ImGui::SameLine();
        if (ImGui::Button("Rejoin")) Rejoin();
    }
    ImGui::Separator();
    if (ImGui::Button("Back to the menu")) BackToMenu();
    ImGui::End();
}

void TestSpawner::OnNetInstantiate() {
    // Only the owner goes on, so one object leads to one write and not to one from each client.
    // The property then appears under its player in the launcher's panel.
    if (!IsMine()) return;
    Log::Info("A test object was created");
    Random& random = Shared<Random>();
    Net().SetPlayerProperty(std::to_string(random.Range(1, 100)), random.Range(0, 100));
}

}  // namespace glintrove
