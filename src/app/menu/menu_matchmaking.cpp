/*
 * Takes the player from the menu into a match. The entry points check stamina and set the game
 * type, then JoinLobby connects, directly or after a power-up choice. Update waits for full seats
 * and runs SetupGame, where the master has the server open the game; ToLoading darkens the screen
 * and StartGame loads the scene. `setUp` marks a running set-up and ties its delayed callbacks to
 * it, so resetting it in Dismiss calls them off. Failures pass through Leave, which restores the
 * menu.
 */
#include "app/menu/menu_matchmaking.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/tv_controller.h"
#include "app/menu/waiting_controller.h"
#include "app/states/game_state_lobby.h"
#include "app/tutorial/tutorial_manager.h"
#include "core/routines/component_routines.h"
#include "data/match/match_records.h"
#include "data/tables/data_stages.h"
#include "data/tables/data_texts.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/net/seat_table.h"
#include "platform/log.h"
#include "screens/powerups/layer_powerup_selection.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr float MUSIC_FADE_SECONDS = 0.5F;
/// From the moment the match is opened to the scene load. The cover darkens in the last part of it.
constexpr float LOADING_DELAY = 1;
// The fade is delayed by 1 - 0.35 = 0.65 seconds, so the screen is fully dark just as the scene
// load is due.
constexpr float DARKEN_SECONDS = 0.35F;
constexpr double REPLAY_DELAY = 2;

GlobalGameController& Game() {
    return *GlobalGameController::GetInstance();
}

GameMenuUIManager& Menu() {
    return *GameMenuUIManager::Instance();
}

// The new track starts in the callback of the fade-out, so the two never sound together.
void CrossFadeMusic(const char* name) {
    SoundManager* sound = SoundManager::GetInstance();
    sound->FadeOutBGM(MUSIC_FADE_SECONDS, {sound, [sound, name] {
                                               SoundManager::PlayBGM(name);
                                               sound->FadeInBGM(1, MUSIC_FADE_SECONDS);
                                           }});
}

}  // namespace

MenuMatchmaking* MenuMatchmaking::Instance() {
    return Shared<World>().Find<MenuMatchmaking>();
}

Node MenuMatchmaking::View(MenuMatchmaking& matchmaking) {
    return Group(Compose<WaitingController>().Bind(matchmaking.waitingView),
                 Blocker().Add(Solid(BLACK)).Hidden().With<CanvasGroup>().Bind(FIELD(matchmaking.SceneLoadScreen)))
        .Fill();
}

std::string MenuMatchmaking::WaitText() {
    const DataTransferController* self = DataTransferController::GetSelfControl();
    if (!self) return DataTexts::GetTextForKey("matching_connecting");
    if (Game().GetReadyUserCount() == SEAT_COUNT) return DataTexts::GetTextForKey("matching_starting");
    return DataTexts::Format("matching_wait", std::lround(std::ceil(self->SecondsUntilComputer())));
}

void MenuMatchmaking::Awake() {
    NetworkLauncher::GetInstance()->gaveUp.Add({this, &MenuMatchmaking::GiveUp});
}

// Polls each frame until the room is ready. SetupGame fills `setUp` at once, which keeps the next
// frame from starting a second set-up.
void MenuMatchmaking::Update() {
    // A room that is rejoined has no waiting room, and its match is open already.
    if (setUp || !Net().InRoom() || !DataTransferController::GetSelfControl()) return;
    if (Game().GetReadyUserCount() == SEAT_COUNT && !AwaitsTheHost()) SetupGame();
}

// Leaves the room when the app goes to the background. Dismiss runs first and clears `setUp`, so
// the closing handler of the private room does not dismiss again.
void MenuMatchmaking::OnApplicationPause(bool isPaused) {
    if (!isPaused || !Net().InRoom() || NetworkLauncher::CheckIfDisconnected()) return;
    Dismiss();
    if (privateRoom) privateRoom->Close();
}

void MenuMatchmaking::OnApplicationQuit() {
    if (!NetworkLauncher::CheckIfDisconnected()) Net().Disconnect();
}

void MenuMatchmaking::EnterSoloGame(std::shared_ptr<const DataStage> stage) {
    if (!Prepare(true)) return;
    // Set after Prepare, which resets the game controller.
    Game().selectedStage = std::move(stage);
    Menu().soloButton->interactable = false;
    Menu().blockRayCastWithLoadingText->SetActive(true);
    JoinLobby();
}

void MenuMatchmaking::SearchOpponent() {
    if (!Prepare(false)) return;
    layerPowerupSelection = &Menu().spawnerLayerPowerupSelection->Spawn<LayerPowerupSelection>();
    layerPowerupSelection->InitForNormal();
    // Nothing is joined until the player confirms the power-ups, so backing out of the selection
    // leaves no room to clean up.
    layerPowerupSelection->onPlayTapped = {this, [this] {
                                               layerPowerupSelection->Close();
                                               ShowMatching();
                                               JoinLobby();
                                           }};
}

void MenuMatchmaking::PopPrivateMatch(LayerPrivateMatch::PrivateMatchState state) {
    if (!Prepare(false)) return;
    isStartWanted = false;
    privateRoom = &Menu().spawnerLayerPrivateMatch->Spawn<LayerPrivateMatch>();
    // Closing the layer during a set-up calls the match off. Before that there is no set-up to
    // undo here.
    privateRoom->onClosing.Add({this, [this] {
                                    privateRoom = nullptr;
                                    if (setUp) Dismiss();
                                }});
    privateRoom->Open(state);
}

void MenuMatchmaking::ShowMatching() {
    CrossFadeMusic("Loading");
    // Tells Dismiss that the lobby music has to come back. Ways in that skip this method leave the
    // music alone.
    hasMatchingMusic = true;
    Menu().playButton->interactable = false;
    waitingView->ShowWaiting(Menu().tv->GetObject().CanvasBounds());
}

void MenuMatchmaking::JoinLobby() {
    setUp.reset();
    // Both versus steps must be completed before a one-on-one match goes online; with just one of
    // them done it is still played offline.
    const bool knowsVersus = TutorialManager::IsTutorStepCompleted(TutorStep::Step_VersusMenu) &&
                             TutorialManager::IsTutorStepCompleted(TutorStep::Step_VersusInGame);
    Net().SetOfflineMode(Game().IsSolo() || !knowsVersus);
    NetworkLauncher::GetInstance()->ConnectToNet();
}

// Shared by every way back to the menu, and usable when little has been started: the music changes
// only if ShowMatching had changed it. The play button follows after two seconds, which stops an
// immediate new search.
void MenuMatchmaking::Dismiss() {
    setUp.reset();
    isStartWanted = false;
    NetworkLauncher::GetInstance()->Reset();
    NetworkLauncher::GetInstance()->Dismiss();
    waitingView->ShowTV();
    SceneLoadScreen->SetActive(false);
    if (std::exchange(hasMatchingMusic, false)) CrossFadeMusic(GameState_Lobby::LOBBY_MUSIC);
    Menu().blockRayCastWithLoadingText->SetActive(false);
    Menu().soloButton->interactable = true;
    RunAfter(this, REPLAY_DELAY, [] { Menu().playButton->interactable = true; });
}

bool MenuMatchmaking::IsCoveringMenu() const {
    return waitingView->IsActive() || SceneLoadScreen->IsActive();
}

void MenuMatchmaking::OnLeftRoom() {
    if (NetworkLauncher::GetInstance()->switchToOfflineMode || !NetworkLauncher::CheckIfDisconnected())
        Net().Disconnect();
}

// Second half of the switch that StartGame begins: once the connection is gone, an offline room
// takes its place. Without the flag a disconnect is ignored here.
void MenuMatchmaking::OnDisconnectedFromNet() {
    if (!NetworkLauncher::GetInstance()->switchToOfflineMode) return;
    Log::Info("create room in offline mode");
    Net().SetOfflineMode(true);
    Net().JoinRandomRoom();
}

bool MenuMatchmaking::AwaitsTheHost() const {
    // A computer that took the free seat plays at once, as in any room.
    if (!privateRoom || Game().GetReadyUserCount() - Game().GetAICount() < 2) return false;
    // The host waits for the start tap, the guest for the game id that OnGameStarted puts into the
    // room.
    return Net().IsMasterClient() ? !isStartWanted : !GetRoomProperty(RoomKeys::GAME_ID).has_value();
}

// The resets come before the stamina check, so even a refused attempt clears the previous game's
// state.
bool MenuMatchmaking::Prepare(bool isSolo) {
    Game().Reset();
    NetworkLauncher::GetInstance()->Reset();
    Game().SetGameType(isSolo ? GlobalGameController::GameType::Solo : GlobalGameController::GameType::OneOnOne);
    // What the last match took along must not be paid for again unasked. A stage has made its choice already.
    if (!isSolo) User::Current()->powerups.clear();
    if (User::Current()->Stamina() >= 1) return true;
    Menu().ShowBuyStamina();
    return false;
}

void MenuMatchmaking::SetupGame() {
    // Comes first, because Update tests it and the callbacks below are tied to it.
    setUp = std::make_unique<Tracked>();
    Shared<WaitingRoom>().areSeatsFinal = true;
    DataTransferController::GetSelfControl()->TestStartGameNow();
    waitingView->HideCancelButton();
    // Only the master asks the server, so one match is opened once rather than by each player.
    if (!Net().IsMasterClient()) return ToLoading();

    Net().SetRoomAccess(false, true);
    const bool isGuided = Game().IsSolo() && TutorialManager::GetInstance()->currentStep == TutorStep::Step_SingleMenu;
    // Bound to `setUp`, so an answer that arrives after Dismiss does not start a match the player
    // has left.
    RPCRequestHelper::GameStart(Game().IsSolo() ? "single" : "normal", Game().IsSolo() ? Game().selectedStage->id : "",
                                SeatTable::StartingPlayers(!isGuided),
                                {setUp.get(), RPCCallback{this, &MenuMatchmaking::OnGameStarted}});
}

void MenuMatchmaking::OnGameStarted(const RPCResponse& response) {
    if (!response.IsSuccess()) return Abort(response.error.msg);
    Game().currentGameID = RPCResponseHelper::GetGameStartResponse(response).userGameId;
    // A successful reply can still carry no game, and an id of 0 is treated as a failure.
    if (Game().currentGameID == 0) return Abort("error_no_answer");
    // Shared before loading starts, since a guest in a private room holds back until the property
    // exists.
    SetRoomProperty(RoomKeys::GAME_ID, Game().currentGameID);
    ToLoading();
}

void MenuMatchmaking::ToLoading() {
    SetRoomProperty(RoomKeys::OPEN, "n");
    Game().ListComputerSeats();
    // A fade left from an earlier attempt would otherwise go on changing the alpha that is reset
    // here.
    Tween::KillAllOf(SceneLoadScreen);
    SceneLoadScreen->SetActive(true);
    SceneLoadScreen->alpha = 0;
    SceneLoadScreen->FadeTo(1, DARKEN_SECONDS).Delay(LOADING_DELAY - DARKEN_SECONDS);
    if (!Net().IsMasterClient()) return;  // The master's scene load brings the others along.
    const Callback<> start{setUp.get(), [this] { StartGame(); }};
    RunAfter(this, LOADING_DELAY, start);
}

void MenuMatchmaking::StartGame() {
    // The opponent may have left during the loading delay, so the room and the seats are checked
    // again.
    if (!Net().InRoom() || Game().GetReadyUserCount() < SEAT_COUNT) return GiveUp("prompt_opponent_left");
    SeatTable::PublishSeats();
    // Solo games and matches between two people load right away. A versus match with one person,
    // such as 2 ready seats of which 1 is a computer, drops the connection and goes on offline.
    if (Game().IsSolo() || Game().GetReadyUserCount() - Game().GetAICount() != 1) return Net().LoadScene(MATCH_SCENE);
    Log::Info("Disconnect - switching to offlie mode");
    // Must be raised before the disconnect, as OnDisconnectedFromNet reads it to tell this switch
    // from a lost connection.
    NetworkLauncher::GetInstance()->switchToOfflineMode = true;
    Net().Disconnect();
}

void MenuMatchmaking::Abort(const std::string& reasonKey) {
    Leave();
    Menu().AlertProblem(reasonKey);
}

void MenuMatchmaking::GiveUp(const std::string& reasonKey) {
    Leave();
    // A player whom the tutorial still guides plays offline and is spared the room service's troubles.
    if (TutorialManager::GetInstance()->tutorialCompleted == 1) Menu().AlertProblem("system", reasonKey);
}

void MenuMatchmaking::Leave() {
    // Read before Dismiss, which clears `setUp`. The private room is closed only if a set-up was
    // under way; otherwise its layer stays open.
    const bool wasStarting = setUp != nullptr;
    Dismiss();
    if (wasStarting && privateRoom) privateRoom->Close();
}

}  // namespace glintrove
