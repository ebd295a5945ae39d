#pragma once

#include <set>

#include "engine/scene/node.h"
#include "match/net/match_messages.h"
#include "match/net/net_behaviour.h"
#include "match/photos/hunting_photo_controller.h"
#include "match/photos/photo_loader.h"
#include "match/play/match_event_log.h"
#include "match/play/seat_statistics.h"
#include "match/rules/piece_choice.h"
#include "match/rules/scoring.h"

namespace glintrove {

class ComputerOpponent;
class ContinueOffer;
class EndBanner;
class GameTimer;
class MatchHud;
class MatchPopups;
class MatchPowerups;
class PhotoBoard;
class ScoreBoardController;
class UIStartAnimationEvents;
struct RPCResponse;

/// The controller of the scene "Main": a solo stage or a versus match from the handshake to the report.
/// Every client runs the same steps. The master alone chooses the photos, decides who found a piece first, keeps the
/// scores and starts the clock; it mirrors all of that into the room, so that a player can come back or take over.
class GameManager final : public NetBehaviour {
public:
    /// The whole scene.
    static Node View(GameManager& manager);
    /// Null outside the match scene.
    static GameManager* Instance();

    static constexpr const char* MATCH_MUSIC = "BGM003";

    Ref<Object> background;
    /// Over the photos and the HUD: the parent of pop-ups and of the tutorial.
    Ref<Object> huntingPhotoCanvas;
    Ref<PhotoBoard> board;
    Ref<MatchHud> hud;
    Ref<MatchPopups> popups;
    Ref<MatchPowerups> powerups;
    Ref<GameTimer> timer;
    Ref<ComputerOpponent> computer;

    /// The local player's seat.
    int selfPlayerID = 0;
    bool gameStart = false;
    bool gameEnd = false;
    bool changingPhoto = false;
    /// The mix of a versus photo's pieces, read when the master chooses them.
    VersusPieceCounts pieceCounts;

    /// The seats are known and nothing has been played yet here; the flag tells a player who is coming back.
    Event<bool> seated;
    Event<> playStarted;
    /// In place of `playStarted`, for a player who is back in a running match.
    Event<> playResumed;
    Event<> becameMaster;
    /// An accepted versus find, with the finder's seat and its place on the canvas: on the finder's own client, and on
    /// the master for the computer.
    Event<int, Vec2> findAccepted;

    /// The clock runs and the photo in play can be searched.
    bool IsTurnRunning() const;
    /// From 1.
    int TurnNumber() const { return photoCount - GetRemainingPhotoCount() + 1; }
    int GetRemainingPhotoCount() const { return static_cast<int>(remainingHuntingPhotos.size()); }
    /// Null when none is left.
    HuntingPhotoController* GetCurrentHuntingPhoto() const;

    /// Whether that player may act for the seat: its own, or as the master a computer opponent's.
    bool MayActFor(const RoomPlayer& player, int seat) const;
    CharacterSkills SkillsOf(int seat) const;

    const PerSeat<int32_t>& Scores() const { return scoreList; }
    /// A score stays at 0 or above. The master's figure goes to the room, and overrules the others'.
    void AddPlayerScore(int seat, int32_t delta);
    int GetPlayPlace(int seat) const { return PlaceOf(seat, scoreList); }
    bool IsGameDraw() const;
    const SeatStatistics& OwnStatistics() const { return statistics; }

    void AddEffectMultiplier(const EffectMultiplier& effect);
    void RemoveEffectMultiplier(const EffectMultiplier& effect);

    /// Taps on the photos are ignored while anyone blocks them. A blocker lifts only its own block.
    void SetPhotoInputBlocked(const Tracked* blocker, bool isBlocked);
    void DisableInputForSec(float seconds);
    bool IsPhotoInputBlocked() const;

    /// Logs an event of a human seat in the present turn.
    void UpdateGameEventInfo(int seat, const std::string& type, int64_t score, const std::string& powerUpId = {},
                             int64_t powerUpHit = -1);

    void SendEmoji(int index);
    void StartGameTimer();
    /// Ends the turn, because its time is up or its photo is cleared.
    void ProceedToNextTurn();

    /// A lost stage goes on with fresh hearts and a full clock.
    void ContinueStage();
    /// Reports the match to the game server, once.
    void HandleGameEnd();
    /// The report has been sent; the match's end comes from its answer.
    bool IsReporting() const { return handlingGameEnd; }
    /// Leaves the room and, a moment later, the scene.
    void GiveUp();
    /// Says why the match cannot go on, and returns to the menu when the player has read it.
    void Fail(const std::string& reasonKey);
    void BackToMenu();
    /// Shows the text of that key over everything; `onClosed` runs however it is closed. Nothing is shown, and nothing
    /// runs, while the player is asked to restart.
    void ShowAlert(const std::string& messageKey, Callback<> onClosed = {});

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    // game_manager.cpp
    void ShowEmojiOnPlayerIndex(const message::ShowEmojiOnPlayerIndex& emoji, const RoomPlayer& sender);
    void OnRoomPropertiesChanged(const NetProperties& changes) override;
    void OnMasterClientSwitched(const RoomPlayer& master) override;
    void OnDisconnectedFromNet() override;
    void TakeOver();
    int SlotOf(int seat) const { return SlotOfSeat(seat, selfPlayerID); }

    // game_manager_start.cpp
    Routine RunStart();
    void ShowSeats();
    void SetStartingScores();
    Routine SelectHuntingPhotosAndPieces();
    void LoadPhotoData(const message::LoadPhotoData& published);
    Routine BuildPhotos(PhotoSelection selection);
    Routine StartWhenReady();
    Routine AwaitEveryone(const std::set<int32_t>& reports, double timeout) const;
    void SendGameManagerStartedToMasterClient(const message::SendGameManagerStartedToMasterClient&,
                                              const RoomPlayer& sender);
    void SendReadyStartCountToServer(const message::SendReadyStartCountToServer&, const RoomPlayer& sender);
    void StartGame(const message::StartGame&);
    Routine Resume();

    // game_manager_turns.cpp
    void OnPhotoCleared(HuntingPhotoEvent event, HuntingPhotoController* photo);
    void RetireCurrentPhoto(double secondsOnScreen);
    Routine ChangePhoto();
    void ResetValues();
    void CatchUpWithMaster();
    void ShowTurn();
    void PlayClosingMusicInTime();
    static Routine ChangeMusic(std::string music);

    // game_manager_taps.cpp
    void InputEvent();
    void ResolveTap(Vec2 position);
    void Claim(const HuntingPieceController& piece);
    void TapWrong();

    // game_manager_scoring.cpp
    void MarkClicked(const message::MarkClicked& claim, const RoomPlayer& sender);
    void DrainOthers(int finder, const ClaimOutcome::Drain& drain);
    void SendMarkClickedToClient(const message::SendMarkClickedToClient& find);
    void CelebrateOwnFind(const message::SendMarkClickedToClient& find);
    void StartTurnStatistics();
    void SendMinusScoreToClient(const message::SendMinusScoreToClient&) { UpdateScore(); }
    void ClickWrong(const message::ClickWrong& tap, const RoomPlayer& sender);
    void LoseHeart();
    void AIClickWrong(const message::AIClickWrong& tap);
    void SendPerfectBonus(const message::SendPerfectBonus& perfect, const RoomPlayer& sender);
    void SetPlayerScore(int seat, int32_t score);
    void TakeScores(const std::vector<int32_t>& scores);
    void UpdateScore();

    // game_manager_end.cpp
    Routine EndGame();
    Routine GameCleared();
    Routine GameOver();
    void SendReport();
    void OnReportAnswered(const RPCResponse& response);
    void OnEndGame(const message::OnEndGame& end);
    void CountPersonalScore();
    void MarkEnded();

    Ref<UIStartAnimationEvents> startAnimation;
    Ref<EndBanner> endBanner;
    Ref<ContinueOffer> continueOffer;
    Ref<ScoreBoardController> scoreBoard;

    /// Actors whose controller has started, and whose photos are built.
    std::set<int32_t> startedPlayers, readyPlayers;
    PhotoLoader loader;
    bool hasSelection = false;
    bool isRejoining = false;
    int photoCount = 0;
    /// The first is in play.
    std::vector<Ref<HuntingPhotoController>> remainingHuntingPhotos;
    bool isPhotoCleared = false;

    /// Where the finger came down on a photo, and on which piece.
    struct Touch {
        Vec2 start;
        Ref<HuntingPieceController> piece;
    };
    std::optional<Touch> touch;
    Vec2 lastTapPosition;
    /// Claimed here and not yet announced.
    std::set<int32_t> hitPieces;
    std::vector<Ref<const Tracked>> inputBlockers;
    double inputBlockedUntil = 0;

    PerSeat<int32_t> scoreList{};
    PerSeat<bool> hasPerfectBonus{};
    SeatStatistics statistics;
    MatchEventLog eventLog;
    EffectMultiplier effectMultiplier;
    /// The wrong taps that lose a solo stage.
    int32_t maxWrongCount = 0;

    double nextEmojiTime = 0;
    bool swapedBGM = false;
    bool isBannerOver = false;
    bool handlingGameEnd = false;
    int reportsRefused = 0;
};

}  // namespace glintrove
