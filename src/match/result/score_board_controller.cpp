/*
 * Runs the result screen from the reward request to the way out. ShowEndGameBoard asks for the
 * reward, OnRewardAnswered records the finished match, and ShowEndCanvas plays the reveal step by
 * step, with the buttons last. The coin and ticket totals build up across the first reward and a
 * doubled one. Input is locked through the canvas group while an advert or a request is pending,
 * so each path that stays on this screen has to unlock it again.
 */
#include "match/result/score_board_controller.h"

#include "app/ads/ad_helper.h"
#include "app/ads/ad_manager.h"
#include "app/states/game_state_lobby.h"
#include "data/stored_items.h"
#include "data/tables/data_stages.h"
#include "data/tables/settings.h"
#include "engine/assets/preferences.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/net/net_session.h"
#include "match/net/seat_table.h"
#include "match/result/experience_bar.h"
#include "match/result/solo_result.h"
#include "match/result/versus_result.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "skills/skill_tag.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* TICKET_ITEM = "golden_chest_ticket";
constexpr int MATCHES_PER_INTERSTITIAL = 3;
constexpr float FADE_SECONDS = 0.3F;
constexpr float TAG_PITCH = 76;

GlobalGameController& Global() {
    return *GlobalGameController::GetInstance();
}

// Solo and versus matches are counted apart, so each mode has its own rhythm of interstitials.
const char* MatchCounter() {
    return Global().IsSolo() ? "solo_game_end_count" : "pvp_game_end_count";
}

// Raises the order and keeps the level: after order 4 at level 2 comes "stage_5_level_2". The
// result is null when the table has no such stage.
std::shared_ptr<const DataStage> FollowingStage() {
    const DataStage& stage = *Global().selectedStage;
    return DataStages::Find(fmt::format("stage_{}_level_{}", stage.order + 1, stage.level));
}

}  // namespace

void ScoreBoardController::ShowEndGameBoard() {
    // Kept in a member because OnRewardAnswered clears the global id, while OnWatchAd still needs
    // it to claim the second reward.
    gameId = Global().currentGameID;
    Global().isEndGame = false;
    RPCRequestHelper::GameReward(gameId, {this, &ScoreBoardController::OnRewardAnswered});
}

void ScoreBoardController::OnRewardAnswered(const RPCResponse& response) {
    if (!response.IsSuccess()) return GameManager::Instance()->Fail(response.error.msg);
    Global().currentGameID = 0;
    Global().UpdatePlayerStatus();
    GameState_Lobby::TriggerGameEvent("after_match");
    GameState_Lobby::TriggerGameEvent(Global().isWinner ? "after_win" : "after_lose");
    // Counted before any button appears, so that AfterInterstitial already includes this match.
    Shared<Preferences>().SetInt(MatchCounter(), Shared<Preferences>().GetInt(MatchCounter()) + 1);

    SetActive(true);
    StartRoutine(
        ShowEndCanvas(RPCResponseHelper::GetGameRewardResponse(response), response.extra.characterSkillActivated));
}

// Takes its arguments by value because the routine outlives the caller: references to the parsed
// response would dangle after the first wait.
Routine ScoreBoardController::ShowEndCanvas(GameRewardResponse result, std::vector<std::string> activatedSkills) {
    canvasGroup->alpha = 0;
    canvasGroup->FadeTo(1, FADE_SECONDS);
    // The view binds just one of the two results, so a null soloResult means a versus match.
    if (soloResult) {
        co_await soloResult->Reveal(GameManager::Instance()->OwnStatistics().wrongCount == 0);
    } else {
        co_await versusResult->Reveal();
        weeklyChange->Show(result.originalRankWeekly, result.rankWeekly);
    }

    // Must come before the test for the double button, which reads the totals set here.
    AddToAmounts(result.reward);
    const bool showsAds = Global().GameSettings && Global().GameSettings->uiToggleAds != 0;
    doubleButton->SetActive(showsAds && coins + tickets > 0 &&
                            AdHelper::IsVideoAvailable(AdHelper::AD_ID_DOUBLE_TICKETS));
    // Starts from the values held at the start of the match, so that the gain counted up below is
    // not included twice.
    experience->Show(Global().StartGameUserLevel, Global().StartGameUserExp);
    rewardPanel->SetActive(true);
    co_await Seconds(FADE_SECONDS);

    Vec2 tagPlace = rewardPanel->CanvasBounds().At(TOP_RIGHT);
    for (const std::string& skill : activatedSkills) {
        Instantiate(Compose<SkillTag>().At(tagPlace.x, tagPlace.y), &GetObject()).SetNormalTagBySkillID(skill);
        // Stacks the tags upwards from the panel's top right corner, the second one 76 above the
        // first.
        tagPlace.y += TAG_PITCH;
    }
    co_await experience->ExpCountUp(Global().StartGameUserLevel, Global().StartGameUserExp, result.reward.exp);
    if (soloResult) co_await soloResult->ShowStarReward(result.starReward);
    ShowButtons();
}

void ScoreBoardController::AddToAmounts(const Reward& reward) {
    // Adds rather than assigns, because the reward for a watched video comes on top of the first:
    // 50 coins and then 50 more show as X100. Items other than the ticket are not shown here.
    coins += reward.coin;
    if (const ItemCount* won = FindItem(reward.item, &ItemCount::id, TICKET_ITEM)) tickets += won->qty;
    coinAmount->text = fmt::format("X{}", coins);
    ticketAmount->text = fmt::format("X{}", tickets);
    coinGroup->SetActive(coins > 0);
    ticketGroup->SetActive(tickets > 0);
}

void ScoreBoardController::ShowButtons() {
    // The next stage is open only in solo play, when such a stage exists and at least 1 stamina is
    // left to start it.
    nextButton->interactable = Global().IsSolo() && FollowingStage() && User::Current()->Stamina() >= 1;
    buttons->SetActive(true);
}

void ScoreBoardController::OnWatchAd() {
    canvasGroup->interactable = false;
    AdHelper::ShowAd(AdHelper::AD_ID_DOUBLE_TICKETS, AdHelper::AD_CHANNEL_GAME_END,
                     {this, [this](AdState /*state*/, const std::optional<AdReward>& video) {
                          // Without a video reward the screen unlocks at once. With one it stays
                          // locked until OnDoubleRewardAnswered, so the button cannot be pressed
                          // again meanwhile.
                          canvasGroup->interactable = !video;
                          if (!video) return;
                          RPCRequestHelper::GameAdvertisementReward(
                              std::to_string(gameId), video->transactionId,
                              {this, &ScoreBoardController::OnDoubleRewardAnswered});
                      }});
}

void ScoreBoardController::OnDoubleRewardAnswered(const RPCResponse& response) {
    canvasGroup->interactable = true;
    if (!response.IsSuccess()) return GameManager::Instance()->ShowAlert(response.error.msg);
    // Hidden only on success, so after a failed request the player can try again.
    doubleButton->SetActive(false);
    AddToAmounts(RPCResponseHelper::GetGameAdvertisementRewardResponse(response).reward);
    coinGroup->Parent()->PunchScale(Vec3(0.3F), 0.5F);
}

void ScoreBoardController::AfterInterstitial(const std::string& placement, Callback<> then) {
    // Not unlocked here, since both callers lead away from the screen; only a refused start in
    // OnNextStage gives the input back.
    canvasGroup->interactable = false;
    // Due at counts of 3, 6, 9 and so on. If no advert is ready at 3, the turn passes and the next
    // is at 6.
    const bool isDue = Shared<Preferences>().GetInt(MatchCounter()) % MATCHES_PER_INTERSTITIAL == 0;
    if (isDue && AdManager::GetInstance()->IsReady(AdsType::Interstitial)) {
        AdHelper::ShowInterstitial(placement, {this, [then = std::move(then)] { then(); }});
    } else {
        then();
    }
}

void ScoreBoardController::NextStage() {
    AfterInterstitial(AdHelper::AD_ID_SOLO_GAME_END_NEXT_STAGE, {this, &ScoreBoardController::OnNextStage});
}

void ScoreBoardController::OnNextStage() {
    const auto stage = FollowingStage();
    if (!stage) return GameManager::Instance()->BackToMenu();
    // Holds the stage by value so that it lives until the answer. The global selection changes
    // only on success, so a refusal leaves the finished stage selected.
    const auto onAnswered = [this, stage](const RPCResponse& response) {
        if (!response.IsSuccess()) {
            canvasGroup->interactable = true;
            return GameManager::Instance()->ShowAlert(response.error.msg);
        }
        Global().selectedStage = stage;
        Global().currentGameID = RPCResponseHelper::GetGameStartResponse(response).userGameId;
        Global().UpdatePlayerStatus();
        User::Current()->powerups.clear();
        // Published after the new id is stored and before the scene loads, so the room property
        // already names the new game when loading begins.
        SetRoomProperty(RoomKeys::GAME_ID, Global().currentGameID);
        Net().LoadScene(MATCH_SCENE);
    };
    RPCRequestHelper::GameStart("single", stage->id, SeatTable::StartingPlayers(false), {this, onAnswered});
}

void ScoreBoardController::Exit() {
    AfterInterstitial(Global().IsSolo() ? AdHelper::AD_ID_SOLO_GAME_END : AdHelper::AD_ID_PVP_GAME_END,
                      {GameManager::Instance(), &GameManager::BackToMenu});
}

}  // namespace glintrove
