/*
 * Brings a client from entering the match to the running timer. RunStart seats the players,
 * reports the controller as started and waits for a photo selection, which the master chooses and
 * publishes. LoadPhotoData lets BuildPhotos build it, and that marks the client as ready; the
 * master then sends StartGame, while a client that is coming back goes through Resume. The sets
 * startedPlayers and readyPlayers, filled by the message handlers, are what the waits look at.
 */
#include "app/tutorial/tutorial_manager.h"
#include "data/tables/data_stages.h"
#include "engine/scene/time.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_hud.h"
#include "match/hud/match_popups.h"
#include "match/hud/start_animation.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/net/player_id_reorder.h"
#include "match/photos/photo_board.h"
#include "match/photos/photo_choice.h"
#include "match/photos/piece_factory.h"
#include "match/play/computer_opponent.h"
#include "match/play/game_timer.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

constexpr int32_t VERSUS_MATCH_TIME = 75;
/// How long the master waits for the others' controllers, and then for their photos.
constexpr double START_TIMEOUT = 20;
constexpr double READY_TIMEOUT = 40;
constexpr double COUNT_DOWN_DELAY = 1;
// A text key, which Fail passes on to the alert for lookup.
constexpr const char* PHOTO_IS_MISSING = "prompt_photo_missing";
constexpr size_t PHOTOS_KEPT_DECODED = 2;

}  // namespace

// Runs once through the whole start, suspended at each wait. Without a room, or with too few ready
// users, it goes back to the menu before anything is set up.
Routine GameManager::RunStart() {
    GlobalGameController& global = *GlobalGameController::GetInstance();
    if (!Net().InRoom() || global.GetReadyUserCount() < SEAT_COUNT) co_return BackToMenu();
    global.StoreStartGameUserLevelAndExp();
    global.ListComputerSeats();
    // Set before ShowSeats and SetStartingScores, which look up skills and slots by the own seat.
    selfPlayerID = PlayerIDReorder::OwnSeat();
    // Asked before SetDcKey puts down the marker of this match, so the answer can only concern an
    // earlier run.
    isRejoining = NetworkLauncher::CheckIfDisconnected();
    // The marker stands for the whole online match, so that even a killed game finds its way back.
    if (!Net().IsOffline()) NetworkLauncher::SetDcKey();

    photoCount = global.IsSolo() ? 1 : VERSUS_PHOTO_COUNT;
    timer->SetUp(global.IsSolo() ? global.selectedStage->timeLimit : VERSUS_MATCH_TIME, photoCount);
    ShowSeats();
    SetStartingScores();

    co_await SoundManager::PreloadFromBundle();
    SoundManager::PlayBGM(MATCH_MUSIC);
    seated(isRejoining);
    // The message with the selection may have gone out before this client came back, so the copy
    // in the room is used. If there is none yet, the wait below goes on.
    if (isRejoining) {
        if (auto selection = PhotoChoice::FromRoom()) LoadPhotoData({std::move(*selection)});
    } else {
        startAnimation->Appear();
    }
    // Entered directly, so that AwaitEveryone does not depend on the client's own message coming
    // back.
    startedPlayers.insert(Net().LocalActor());
    Send(message::SendGameManagerStartedToMasterClient{});

    // Any of these waits can end with this client having become the master, who then does what is left to do.
    co_await Until([&] { return hasSelection || Net().IsMasterClient(); });
    // Checked again because the wait also ends for a master that already has a selection, which
    // must not be replaced.
    if (!hasSelection) co_await SelectHuntingPhotosAndPieces();
    // BuildPhotos enters the local actor. If selecting or building fails, it never does, and the
    // start stays here after Fail has ended the match.
    co_await Until([&] { return readyPlayers.contains(Net().LocalActor()); });
    // The flag may have been set since the start: StartGame raises it when the match begins before
    // the photos here are built.
    if (isRejoining) co_await Resume();
    co_await Until([&] { return gameStart || Net().IsMasterClient(); });
    if (!gameStart) co_await StartWhenReady();
}

void GameManager::ShowSeats() {
    const GlobalGameController& global = *GlobalGameController::GetInstance();
    if (global.IsSolo()) {
        const DataStage& stage = *global.selectedStage;
        maxWrongCount = BASE_HEARTS + BonusHearts(SkillsOf(selfPlayerID));
        hud->SetUpSolo(*User::Current(), maxWrongCount, DistributionForStage(stage.level, stage.order).Total());
        startAnimation->IntroduceStage(stage, *User::Current());
    } else {
        const User& opponent = *global.GetUser(SeatOfSlot(1, selfPlayerID));
        hud->SetUpVersus(*User::Current(), opponent);
        startAnimation->IntroducePlayers(*User::Current(), opponent);
    }
}

// When rejoining, these are only provisional, since Resume takes the room's scores. The bonus is
// for human players in a versus match.
void GameManager::SetStartingScores() {
    const GlobalGameController& global = *GlobalGameController::GetInstance();
    scoreList.fill(PLACEHOLDER_SCORE);
    for (int seat = 0; seat < global.UserCount; ++seat) {
        const bool getsBonus = !global.IsSolo() && !global.GetUser(seat)->IsAI();
        SetPlayerScore(seat, PLAYER_BASE_SCORE + (getsBonus ? StartingBonus(SkillsOf(seat)) : 0));
    }
    if (!global.IsSolo() && !isRejoining && SkillsOf(selfPlayerID).Has(CharSkill::HEAD_START)) {
        popups->ShowSkillTag(CharSkill::HEAD_START, hud->players[0]->TagPosition());
    }
}

Routine GameManager::SelectHuntingPhotosAndPieces() {
    computer->ChooseTuning();
    SeatStatistics::ResetInRoom();
    // MarkClicked refuses a piece that already has a finder, so entries left in the room would
    // block finds on the new photos.
    RemoveRoomProperty(RoomKeys::HUNTED_PIECES_DICT);
    SetAsMaster(RoomKeys::SCORE_LIST, {scoreList.begin(), scoreList.end()});

    co_await loader.Load(PhotoChoice::GetNotPlayedPhotoDataNameList(photoCount));
    if (loader.Photos().empty()) co_return Fail(PHOTO_IS_MISSING);
    const message::LoadPhotoData publication{PhotoChoice::SelectPieces(loader.Photos(), pieceCounts)};
    // Clients get time to report their controllers before the selection is sent; after the timeout
    // it goes out regardless.
    co_await AwaitEveryone(startedPlayers, START_TIMEOUT);
    // Written before sending, so that a client which misses the message finds the selection in the
    // room.
    PhotoChoice::WriteToRoom(publication.selection);
    Send(publication);
}

// The first selection wins, as a returning client may get it both from the room and by message.
// The flag is set before the check, so a malformed selection ends the match and no later one is
// tried.
void GameManager::LoadPhotoData(const message::LoadPhotoData& published) {
    if (hasSelection) return;
    hasSelection = true;
    if (published.selection.IsWellFormed(PieceFactory::StickerCount(), PieceFactory::FilterCount())) {
        StartRoutine(BuildPhotos(published.selection));
    } else {
        WarnOfDropped(published.KIND);
        Fail(PHOTO_IS_MISSING);
    }
}

// The selection is taken by value because the routine runs on over many frames, after the message
// it came from may be gone.
Routine GameManager::BuildPhotos(PhotoSelection selection) {
    co_await loader.Load(selection.photoDataNames);
    if (loader.Photos().empty()) co_return Fail(PHOTO_IS_MISSING);

    PieceFactory factory(*board, selection);
    for (const LoadedPhoto& loaded : loader.Photos()) {
        HuntingPhotoController& photo = factory.BuildNextPhoto(loaded);
        photo.ListenHuntingPhotoEvent({this, &GameManager::OnPhotoCleared});
        // Beyond the first and the next, each is decoded again a turn before its own.
        if (remainingHuntingPhotos.size() >= PHOTOS_KEPT_DECODED) photo.ReleasePictures();
        remainingHuntingPhotos.emplace_back(&photo);
        // Building one photo per frame spreads the work out.
        co_await NextFrame();
    }
    // Only after the loop, which reads the loaded photos.
    loader.Release();
    // The count now follows the photos really built, not the number asked for.
    photoCount = GetRemainingPhotoCount();
    readyPlayers.insert(Net().LocalActor());
    Send(message::SendReadyStartCountToServer{});
}

void GameManager::SendGameManagerStartedToMasterClient(const message::SendGameManagerStartedToMasterClient&,
                                                       const RoomPlayer& sender) {
    startedPlayers.insert(sender.actor);
}

void GameManager::SendReadyStartCountToServer(const message::SendReadyStartCountToServer&, const RoomPlayer& sender) {
    readyPlayers.insert(sender.actor);
}

// Ends when everyone in the room has reported, when the time is up or when the room is gone, and
// callers go on in each case. The player list is read anew each frame, so someone who leaves no
// longer holds up the rest.
Routine GameManager::AwaitEveryone(const std::set<int32_t>& reports, double timeout) const {
    const auto hasReported = [&](const RoomPlayer& player) { return reports.contains(player.actor); };
    const double deadline = Time::RealNow() + timeout;
    while (Net().InRoom() && Time::RealNow() < deadline && !std::ranges::all_of(Net().Room()->players, hasReported)) {
        co_await NextFrame();
    }
}

Routine GameManager::StartWhenReady() {
    co_await AwaitEveryone(readyPlayers, READY_TIMEOUT);
    const TutorStep step =
        GlobalGameController::GetInstance()->IsSolo() ? TutorStep::Step_SingleInGame : TutorStep::Step_VersusInGame;
    // The tutorial plays before StartGame is sent, so the countdown does not run behind it.
    if (!TutorialManager::IsTutorStepCompleted(step)) {
        TutorialManager::GetInstance()->NotifyEvent(step, TutorialEvent::TRIGGER);
        co_await Until([&] { return !TutorialManager::GetInstance()->IsPlaying(step); });
    }
    Send(message::StartGame{});
}

void GameManager::StartGame(const message::StartGame&) {
    if (gameStart || gameEnd || isRejoining) return;
    if (!readyPlayers.contains(Net().LocalActor())) {
        // The master has stopped waiting for this client's photos, which now have to catch up.
        isRejoining = true;
        return;
    }
    gameStart = true;
    playStarted();
    // A ready client has built at least one photo, as BuildPhotos fails on an empty list before it
    // reports.
    board->ShowPhoto(*GetCurrentHuntingPhoto());
    ShowTurn();
    startAnimation->CountDown(COUNT_DOWN_DELAY, {this, &GameManager::StartGameTimer});
}

Routine GameManager::Resume() {
    // A new master cannot wait for someone else to begin, so it goes on at once. Others wait out a
    // photo change, so as not to restore a state between two photos; a missing CHANGING_PHOTO
    // counts as no change.
    co_await Until([] {
        const bool hasBegun = GetRoomProperty(RoomKeys::GAME_START_TIME).has_value();
        return Net().IsMasterClient() || (hasBegun && GetRoomProperty(RoomKeys::CHANGING_PHOTO) != true);
    });
    gameStart = true;
    timer->UpdateTimer();
    UpdateScore();
    statistics = SeatStatistics::FromRoom(selfPlayerID);
    eventLog.Restore();
    computer->UpdateAIByCustomProperties();
    // Photos are retired from the front until as many remain as the room lists: with 3 built and 1
    // name left, two go.
    if (const auto names = GetRoomProperty(RoomKeys::REMAINING_HUNTING_PHOTOS_NAMES)) {
        while (remainingHuntingPhotos.size() > names->size()) RetireCurrentPhoto(0);
    }

    startAnimation->Skip();
    playResumed();
    if (HuntingPhotoController* photo = GetCurrentHuntingPhoto()) {
        board->ShowPhoto(*photo);
        const auto finders = GetRoomProperty(RoomKeys::HUNTED_PIECES_DICT).value_or(std::map<int32_t, int32_t>());
        for (const auto& [pieceID, seat] : finders) {
            if (IsSeat(seat)) photo->MarkAsHunted(pieceID, SlotOf(seat));
        }
        ShowTurn();
    } else {
        // No photo is left, so the match was already at its end and only the closing steps remain.
        StartRoutine(EndGame());
    }
    // Last, so that the role is taken over with the scores, statistics and photo already restored.
    if (Net().IsMasterClient()) TakeOver();
}

}  // namespace glintrove
