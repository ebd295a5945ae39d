/*
 * Moves a match from one photo to the next. A cleared photo or the end of the turn's time leads to
 * ProceedToNextTurn, which raises changingPhoto, stops the timer and either ends the solo stage or
 * drops the front photo and starts ChangePhoto. That routine waits out the pause, lowers the flag
 * and then checks whether this client lags behind the master. The turns are driven by
 * remainingHuntingPhotos, whose front is the photo to retire.
 */
#include "core/routines/component_routines.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_hud.h"
#include "match/net/net_session.h"
#include "match/photos/photo_board.h"
#include "match/play/computer_opponent.h"
#include "match/play/game_timer.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

/// The finished photo stays for the first half of the pause between two turns.
constexpr double TURN_PAUSE = 2;
constexpr double CLOSING_MUSIC_TIME = 13;
constexpr float MUSIC_FADE = 1;

}  // namespace

void GameManager::StartGameTimer() {
    if (Net().IsMasterClient()) timer->StartTimer();
}

void GameManager::OnPhotoCleared(HuntingPhotoEvent event, HuntingPhotoController* /*photo*/) {
    if (event != HuntingPhotoEvent::PhotoCleared) return;
    // Set before the call below, which reads it in solo to choose between GameCleared and
    // GameOver.
    isPhotoCleared = true;
    ProceedToNextTurn();
}

void GameManager::ProceedToNextTurn() {
    HuntingPhotoController* photo = GetCurrentHuntingPhoto();
    if (!gameStart || gameEnd || changingPhoto || !photo) return;
    // Raised before the rest, so that a second trigger during the change returns at the guard
    // above instead of dropping another photo.
    changingPhoto = true;
    SetAsMaster(RoomKeys::CHANGING_PHOTO, true);
    timer->StopTimer();
    if (GlobalGameController::GetInstance()->IsSolo()) {
        StartRoutine(isPhotoCleared ? GameCleared() : GameOver());
        return;
    }

    if (photo->RemainingPieceCount() > 0) photo->NotifyPhotoTimeOutEvent();
    RetireCurrentPhoto(TURN_PAUSE);
    // Collected after the front photo is gone, so the number of names tells a lagging client how
    // many photos the master has left.
    std::vector<std::string> names;
    for (const auto& remaining : remainingHuntingPhotos) names.push_back(remaining->photoName);
    SetAsMaster(RoomKeys::REMAINING_HUNTING_PHOTOS_NAMES, names);
    if (Net().IsMasterClient()) RemoveRoomProperty(RoomKeys::HUNTED_PIECES_DICT);
    hitPieces.clear();
    computer->DrawNextLevel();

    if (names.empty()) StartRoutine(EndGame());
    StartRoutine(ChangePhoto());
}

void GameManager::RetireCurrentPhoto(double secondsOnScreen) {
    // This copy outlives the erase, because the delayed call still needs the photo to destroy it.
    // The list must not be empty here.
    const Ref<HuntingPhotoController> photo = remainingHuntingPhotos.front();
    remainingHuntingPhotos.erase(remainingHuntingPhotos.begin());
    // With photos A, B and C, retiring A leaves B in front and prepares C one turn ahead.
    if (remainingHuntingPhotos.size() > 1) remainingHuntingPhotos[1]->PreparePictures();
    // The last photo stays under the closing banner.
    if (secondsOnScreen > 0 && remainingHuntingPhotos.empty()) return;
    RunAfter(this, secondsOnScreen, [photo] { photo->GetObject().Destroy(); });
}

Routine GameManager::ChangePhoto() {
    if (HuntingPhotoController* next = GetCurrentHuntingPhoto()) {
        board->ChangePhoto(*next, TurnNumber(), TURN_PAUSE);
        ShowTurn();
    }
    co_await Seconds(TURN_PAUSE);
    if (GetCurrentHuntingPhoto() && !gameEnd) StartGameTimer();
    ResetValues();
    // Has to follow ResetValues: with changingPhoto still set, ProceedToNextTurn would return at
    // once.
    CatchUpWithMaster();
}

void GameManager::ResetValues() {
    changingPhoto = false;
    SetAsMaster(RoomKeys::CHANGING_PHOTO, false);
}

void GameManager::CatchUpWithMaster() {
    // Each client ends a turn by its own reading of the shared clock; one that lags follows the master.
    const auto names = GetRoomProperty(RoomKeys::REMAINING_HUNTING_PHOTOS_NAMES);
    // With three photos here and two names from the master, the client moves on by one turn. If it
    // lags further, the ChangePhoto of that turn ends here again and takes the next step.
    if (!Net().IsMasterClient() && names && names->size() < remainingHuntingPhotos.size()) ProceedToNextTurn();
}

void GameManager::ShowTurn() {
    if (const HuntingPhotoController* photo = GetCurrentHuntingPhoto()) {
        hud->ShowTurn(TurnNumber());
        hud->ShowHuntCount(photo->RemainingPieceCount(), photo->PieceCount());
    }
}

void GameManager::PlayClosingMusicInTime() {
    // The flag lets the change start once, however often this is called.
    if (swapedBGM || timer->GetGameRemainingTime() > CLOSING_MUSIC_TIME) return;
    swapedBGM = true;
    StartRoutine(ChangeMusic("Rush Song"));
}

Routine GameManager::ChangeMusic(std::string music) {
    SoundManager::GetInstance()->FadeOutBGM(MUSIC_FADE);
    // Waits as long as the fade lasts, so the old track has faded before the new one replaces it.
    co_await Seconds(MUSIC_FADE);
    SoundManager::PlayBGM(music);
    SoundManager::GetInstance()->FadeInBGM(1, MUSIC_FADE);
}

}  // namespace glintrove
