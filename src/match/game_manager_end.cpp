#include "app/scene_layers.h"
#include "app/states/game_state_init.h"
#include "core/routines/component_routines.h"
#include "core/string_extensions.h"
#include "data/tables/data_texts.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/end_banner.h"
#include "match/hud/match_hud.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/play/continue_offer.h"
#include "match/play/game_timer.h"
#include "match/result/score_board_controller.h"
#include "platform/log.h"
#include "screens/dialogs/layer_alert.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

constexpr double LEAVE_DELAY = 1;
constexpr double RESULT_DELAY = 2;
/// The tap that accepted the offer must not land on the photo.
constexpr float CONTINUE_INPUT_DELAY = 0.5F;
constexpr int64_t DRAW_RANK = -1;
/// A master whose report came after the role had passed asks again, until the new master's report has settled the
/// match or for about a minute.
constexpr double REPORT_RETRY_DELAY = 2;
constexpr int MAX_REPORTS_REFUSED = 30;

GlobalGameController& Global() {
    return *GlobalGameController::GetInstance();
}

}  // namespace

Routine GameManager::EndGame() {
    // A player who comes back during the banner has had the bonus already.
    if (changingPhoto && statistics.IsPerfect()) {
        Send(message::SendPerfectBonus{selfPlayerID, PERFECT_BONUS + effectMultiplier.extraPerfectBonus});
    }
    co_await endBanner->PlayGameSet();
    isBannerOver = true;
    if (Net().IsMasterClient()) HandleGameEnd();
}

Routine GameManager::GameCleared() {
    co_await endBanner->PlayStageClear();
    HandleGameEnd();
}

Routine GameManager::GameOver() {
    co_await endBanner->PlayGameOver();
    continueOffer->Open(DrawFreeContinue(SkillsOf(selfPlayerID), Shared<Random>()));
}

void GameManager::ContinueStage() {
    endBanner->ResetEndGameScreen();
    StartRoutine(ChangeMusic(MATCH_MUSIC));
    swapedBGM = false;
    maxWrongCount += BASE_HEARTS + BonusHearts(SkillsOf(selfPlayerID));
    hud->ShowHearts(maxWrongCount - statistics.wrongCount);
    DisableInputForSec(CONTINUE_INPUT_DELAY);
    ResetValues();
    StartGameTimer();
}

void GameManager::HandleGameEnd() {
    if (gameEnd || std::exchange(handlingGameEnd, true)) return;
    SendReport();
}

void GameManager::SendReport() {
    if (gameEnd) return;
    std::vector<GameEndUserGameInfo> results;
    for (int seat = 0; seat < Global().UserCount; ++seat) {
        const User& user = *Global().GetUser(seat);
        if (user.IsAI()) continue;
        GameEndUserGameInfo result = (seat == selfPlayerID ? statistics : SeatStatistics::FromRoom(seat)).ToReport();
        result.userId = ParseInt64(user.id).value_or(0);
        result.rank = IsGameDraw() ? DRAW_RANK : GetPlayPlace(seat);
        result.score = scoreList[seat];
        results.push_back(result);
    }
    Global().currentGameID = GetRoomProperty(RoomKeys::GAME_ID).value_or(Global().currentGameID);
    RPCRequestHelper::GameEnd(Global().currentGameID, results, eventLog.Events(), isPhotoCleared ? 1 : 0,
                              timer->GetGameRemainingTime(), {this, &GameManager::OnReportAnswered});
}

void GameManager::OnReportAnswered(const RPCResponse& response) {
    if (!response.IsSuccess()) {
        // The role passed on before the server heard this report, so the new master's settles the match; once it has,
        // this one brings the rewards as well.
        if (!Net().IsMasterClient() && ++reportsRefused < MAX_REPORTS_REFUSED) {
            Log::Info("The report came after the role of master had passed; asking again");
            RunAfter(this, REPORT_RETRY_DELAY, [this] { SendReport(); });
            return;
        }
        return Fail(response.error.msg);
    }
    Global().starCompleted = 0;
    const GameEndResponse result = RPCResponseHelper::GetGameEndResponse(response);
    for (const GameEndUserReward& reward : result.userGameReward) {
        if (std::to_string(reward.userId) == User::Current()->id) {
            Global().starCompleted = static_cast<int32_t>(reward.starCompleted);
        }
    }
    const std::vector<int64_t> noScores(SEAT_COUNT);
    const message::OnEndGame end{Global().currentGameID, noScores, noScores};
    if (Net().InRoom()) return Send(end);
    // Out of the room, the match ends here as it did for the others.
    OnEndGame(end);
}

void GameManager::OnEndGame(const message::OnEndGame& end) {
    if (gameEnd) return;
    Global().currentGameID = end.gameID;
    if (Global().IsSolo() && !isPhotoCleared) return GiveUp();
    UpdateScore();
    MarkEnded();
    SetRoomProperty(RoomKeys::GAME_END, true);
    CountPersonalScore();
    RunAfter(this, RESULT_DELAY, [this] { scoreBoard->ShowEndGameBoard(); });
}

void GameManager::MarkEnded() {
    gameEnd = true;
    timer->StopTimer();
    NetworkLauncher::RemoveDcKey();
}

void GameManager::CountPersonalScore() {
    Global().playerScoreList = scoreList;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) Global().playerPlace[seat] = GetPlayPlace(seat);
    Global().isWinner = GetPlayPlace(selfPlayerID) == 1 && !IsGameDraw();
    Global().isEndGame = true;
}

void GameManager::GiveUp() {
    MarkEnded();
    Net().Disconnect();
    RunAfter(this, LEAVE_DELAY, [this] { BackToMenu(); });
}

void GameManager::Fail(const std::string& reasonKey) {
    Log::Warn("The match cannot go on: {}", reasonKey);
    MarkEnded();
    // The other player takes over, and can still report the match.
    Net().Disconnect();
    ShowAlert(reasonKey, {this, &GameManager::BackToMenu});
}

void GameManager::ShowAlert(const std::string& messageKey, Callback<> onClosed) {
    // A call refused because the player was signed out: the prompt to restart says all, and Back must reach it.
    if (GameState_Init::IsAwaitingRestart()) return;
    auto& alert = SpawnOn<LayerAlert>(SceneLayer::Prompts);
    alert.Alert(DataTexts::GetTextForKey("system"), DataTexts::GetTextForKey(messageKey),
                DataTexts::GetTextForKey("result_ok"));
    alert.onClosing.Add(std::move(onClosed));
}

}  // namespace glintrove
