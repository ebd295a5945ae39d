/*
 * Ties the match controller to its scene and room, and keeps the match going when either changes.
 * Message handlers are set up first, then the opening routine starts, and from then on each update
 * reads input and does its other work only while a turn runs. Scores and remaining photos arrive
 * as room properties, which also let a new master carry on from where the old one left off. A lost
 * room leads back to the menu, unless the match has ended or its report is under way.
 */
#include "match/game_manager.h"

#include "app/states/game_state_download.h"
#include "app/states/game_state_manager.h"
#include "core/routines/component_routines.h"
#include "core/string_extensions.h"
#include "data/config/character_settings.h"
#include "engine/scene/time.h"
#include "match/global_game_controller.h"
#include "match/hud/emoji_picker.h"
#include "match/hud/match_hud.h"
#include "match/hud/start_animation.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/play/computer_opponent.h"
#include "match/play/game_timer.h"
#include "platform/log.h"

namespace glintrove {
namespace {

constexpr double EMOJI_INTERVAL = 1;

struct Current {
    Ref<GameManager> manager;
};

}  // namespace

GameManager* GameManager::Instance() {
    return Shared<Current>().manager;
}

// The handlers are registered here rather than in `Start`, so that they are in place before
// `RunStart` begins its exchange with the other clients.
void GameManager::Awake() {
    Shared<Current>().manager = this;
    Shared<NetSession>().Register(GAME_MANAGER_VIEW, *this);
    Handle(this, &GameManager::SendGameManagerStartedToMasterClient);
    Handle(this, &GameManager::LoadPhotoData);
    Handle(this, &GameManager::SendReadyStartCountToServer);
    Handle(this, &GameManager::StartGame);
    Handle(this, &GameManager::MarkClicked);
    Handle(this, &GameManager::SendMarkClickedToClient);
    Handle(this, &GameManager::SendMinusScoreToClient);
    Handle(this, &GameManager::ClickWrong);
    Handle(this, &GameManager::AIClickWrong);
    Handle(this, &GameManager::SendPerfectBonus);
    Handle(this, &GameManager::ShowEmojiOnPlayerIndex);
    Handle(this, &GameManager::OnEndGame);

    GlobalGameController& global = *GlobalGameController::GetInstance();
    global.wasInSoloMode = global.IsSolo();
    global.isWinner = false;
    GameStateManager::GetInstance()->Switch<GameState_Match>();
}

void GameManager::Start() {
    StartRoutine(RunStart());
}

void GameManager::Update() {
    InputEvent();
    if (!IsTurnRunning()) return;
    // The master alone moves the computer; otherwise every client would make its moves.
    if (Net().IsMasterClient()) computer->RunAI();
    if (GlobalGameController::GetInstance()->IsSolo()) PlayClosingMusicInTime();
}

bool GameManager::IsTurnRunning() const {
    return gameStart && !gameEnd && !changingPhoto && timer->CheckTimerCounting() && GetCurrentHuntingPhoto();
}

HuntingPhotoController* GameManager::GetCurrentHuntingPhoto() const {
    return remainingHuntingPhotos.empty() ? nullptr : remainingHuntingPhotos.front().Get();
}

// A computer's seat belongs to whoever is master now, so it is checked by actor. The local actor
// may use only its own seat. Others are matched by user id, and are refused the local seat even if
// their id is the same.
bool GameManager::MayActFor(const RoomPlayer& player, int seat) const {
    const auto user = GlobalGameController::GetInstance()->GetUser(seat);
    if (!user || user->IsDummyAI()) return false;
    if (user->IsAI()) return player.actor == Net().Room()->masterActor;
    if (player.actor == Net().LocalActor()) return seat == selfPlayerID;
    return seat != selfPlayerID && user->id == player.userId;
}

// The seat must have a user. Another player's level comes from the properties of the room player
// with the same user id; a seat that matches nobody keeps the local player's level.
CharacterSkills GameManager::SkillsOf(int seat) const {
    const auto user = GlobalGameController::GetInstance()->GetUser(seat);
    // The computer's character is as far along as the player's.
    CharacterSkills skills{user->character->characterSkillIDs, User::Current()->GetCurrentCharacterLevel()};
    if (seat == selfPlayerID || !Net().InRoom()) return skills;
    for (const RoomPlayer& player : Net().Room()->players) {
        if (player.userId == user->id) skills.level = GetPlayerProperty(player, PlayerKeys::CHARACTER_LEVEL);
    }
    return skills;
}

void GameManager::UpdateGameEventInfo(int seat, const std::string& type, int64_t score, const std::string& powerUpId,
                                      int64_t powerUpHit) {
    const auto user = GlobalGameController::GetInstance()->GetUser(seat);
    if (!user || user->IsAI()) return;
    GameEventInfo event;
    event.userId = ParseInt64(user->id).value_or(0);
    // With no photo left the turn number is one too high: of 3 photos, 3 - 0 + 1 gives 4, which is
    // logged as round 3.
    event.round = std::min(TurnNumber(), photoCount);
    event.roundTime = timer->GetTurnTime();
    event.type = type;
    event.score = score;
    event.powerUpId = powerUpId;
    event.powerUpHit = powerUpHit;
    eventLog.Add(std::move(event));
}

void GameManager::SendEmoji(int index) {
    // An emoji sent too soon is dropped, not kept for later.
    if (Time::Now() < nextEmojiTime) return;
    nextEmojiTime = Time::Now() + EMOJI_INTERVAL;
    hud->players[0]->ShowEmoji(index);
    Send(message::ShowEmojiOnPlayerIndex{selfPlayerID, index});
}

void GameManager::ShowEmojiOnPlayerIndex(const message::ShowEmojiOnPlayerIndex& emoji, const RoomPlayer& sender) {
    if (!MayActFor(sender, emoji.seat) || !EmojiPicker::IsEmoji(emoji.emoji)) return WarnOfDropped(emoji.KIND);
    if (PlayerPanel* panel = hud->PanelAt(SlotOf(emoji.seat))) panel->ShowEmoji(emoji.emoji);
}

void GameManager::OnRoomPropertiesChanged(const NetProperties& changes) {
    if (changes.contains(RoomKeys::SCORE_LIST.name)) UpdateScore();
    if (changes.contains(RoomKeys::REMAINING_HUNTING_PHOTOS_NAMES.name)) CatchUpWithMaster();
    if (gameStart) statistics.Publish(selfPlayerID);
}

void GameManager::OnMasterClientSwitched(const RoomPlayer& /*master*/) {
    // Claims on their way to the old master are lost, so their pieces may be claimed again.
    hitPieces.clear();
    if (Net().IsMasterClient() && gameStart) TakeOver();
}

// The room's scores are taken over before `becameMaster` is raised, so its listeners find the
// match's present figures.
void GameManager::TakeOver() {
    Log::Info("This client is the master now");
    if (const auto scores = GetRoomProperty(RoomKeys::SCORE_LIST)) TakeScores(*scores);
    computer->UpdateAIByCustomProperties();
    becameMaster();
    if (gameEnd) return;
    if (isBannerOver) {
        // The old master may have left before reporting, so the report is made from here.
        HandleGameEnd();
    } else if (GetCurrentHuntingPhoto() && !changingPhoto && !startAnimation->IsCounting() &&
               !timer->CheckTimerCounting()) {
        // The old master left before starting this turn's clock. A running clock, a photo change
        // or a countdown is left alone, so no turn gets its time twice.
        ResetValues();
        StartGameTimer();
    }
}

void GameManager::OnApplicationPause(bool isPaused) {
    if (gameEnd) return;
    if (Net().IsOffline()) {
        // Offline nobody else is waiting, so the clock can stop; in a shared match it cannot, and
        // the player leaves the room instead.
        timer->SetPaused(isPaused);
    } else if (isPaused) {
        Net().Disconnect();
    }
}

void GameManager::OnDisconnectedFromNet() {
    // Once the report is sent, the end of the match comes from its answer.
    if (gameEnd || handlingGameEnd) return;
    Log::Warn("Lost the room; the menu will try to get back into it");
    BackToMenu();
}

void GameManager::BackToMenu() {
    // Set before disconnecting, so that `OnDisconnectedFromNet` returns at once instead of coming
    // back here.
    gameEnd = true;
    Net().Disconnect();
    GlobalGameController::GetInstance()->Reset();
    NetworkLauncher::GetInstance()->Reset();
    GameStateManager::GetInstance()->LoadMenuAndEnter<GameState_Download>();
}

void GameManager::OnDestroy() {
    loader.Release();
}

}  // namespace glintrove
