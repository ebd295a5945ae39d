/*
 * Shows the continue dialog and turns its outcome into one call on the match: continue, give up,
 * fail or end. The buttons, the video, the back key and the count-down can all try to settle the
 * offer, and isDecided lets only the first of them through. A continue is first asked of the
 * server, and the stage goes on only when it agrees.
 */
#include "match/play/continue_offer.h"

#include "app/ads/ad_helper.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/canvas_group.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "screens/dialogs/layer_continue.h"
#include "server/api/rpc_request_helper.h"
#include "server/rpc/rpc_response.h"
#include "skills/skill_tag.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr int64_t GEM_PRICE = 100;
constexpr int COUNT_DOWN_SECONDS = 10;
constexpr int URGENT_SECONDS = 3;
constexpr double ZERO_SHOWN_SECONDS = 1;

}  // namespace

Node ContinueOffer::View(ContinueOffer& offer) {
    return Group(Spawner<LayerContinue>().Bind(FIELD(offer.spawnerLayerContinue))).Fill();
}

void ContinueOffer::Open(bool isFree) {
    // The component serves several offers, so the last one's decision has to be cleared.
    isDecided = false;
    layer = &spawnerLayerContinue->Spawn<LayerContinue>();
    layer->watchAdCallback = {this, &ContinueOffer::OnVideo};
    // The back key closes the offer without either answer.
    layer->onClosing.Add({this, &ContinueOffer::Decline});

    // Exactly the price is enough. With less, the dialog has no count-down, and both of its
    // callbacks give up.
    if (!isFree && User::Current()->credits < GEM_PRICE) {
        const Callback<> giveUp{this, [this] {
                                    // Set first, so that Decline does nothing if the closing layer
                                    // calls it afterwards.
                                    isDecided = true;
                                    GameManager::Instance()->GiveUp();
                                }};
        layer->PromptNoEnoughGems(giveUp, giveUp);
        return;
    }
    layer->PromptContinue(DataTexts::GetTextForKey("match_continue"), std::to_string(isFree ? 0 : GEM_PRICE), isFree,
                          {this, [this, isFree] { Continue(isFree ? 1 : 0, std::nullopt); }},
                          {this, &ContinueOffer::Decline});
    if (isFree)
        Instantiate(Compose<SkillTag>().At(0, -440), &GetObject()).SetNormalTagBySkillID(CharSkill::FREE_CONTINUE);
    // The handle is kept so that an answer or a video can stop the count-down.
    continueRoutine = StartRoutine(ContinueCountDown());
}

Routine ContinueOffer::ContinueCountDown() {
    const Color calm = layer->timerText->color;
    // The colour is put back when the layer goes, in case the same layer is shown again.
    layer->onDespawn.Add({this, [this, calm] { layer->timerText->color = calm; }});
    // Shows 10 down to 0 with ten waits of a second; there is none after the 0, so time is up
    // after ten seconds.
    for (int seconds = COUNT_DOWN_SECONDS; seconds >= 0; --seconds) {
        layer->timerText->text = std::to_string(seconds);
        if (seconds <= URGENT_SECONDS) layer->timerText->color = Theme::ROSE;
        if (seconds > 0) co_await Seconds(1);
    }
    // The match is reported at once, and the "0" stays a moment for the player to see that time ran out.
    layer->canvasGroup->interactable = false;
    // The decision is marked here, so the Close below, which calls Decline through onClosing, does
    // not end the match twice.
    if (!std::exchange(isDecided, true)) GameManager::Instance()->HandleGameEnd();
    co_await Seconds(ZERO_SHOWN_SECONDS);
    layer->Close();
}

void ContinueOffer::OnVideo(AdState state, const std::string& transactionId) {
    // After a video that was skipped the offer stays, without a count-down.
    continueRoutine.Stop();
    // A watched video is not a free continue: it sends 0 together with the transaction that proves
    // it.
    if (state == AdState::Finished) Continue(0, transactionId);
}

void ContinueOffer::Continue(int64_t free, const std::optional<std::string>& advertisementTransactionId) {
    // Marked before the request goes out, so a second press while the answer is awaited sends
    // nothing.
    if (std::exchange(isDecided, true)) return;
    continueRoutine.Stop();
    RPCRequestHelper::GameContinue(GlobalGameController::GetInstance()->currentGameID, free, advertisementTransactionId,
                                   {this, &ContinueOffer::OnContinueAnswered});
}

// The offer stays decided after an error too: the match fails with the server's message and the
// player is not asked again.
void ContinueOffer::OnContinueAnswered(const RPCResponse& response) {
    if (response.IsSuccess()) {
        GameManager::Instance()->ContinueStage();
    } else {
        GameManager::Instance()->Fail(response.error.msg);
    }
}

void ContinueOffer::Decline() {
    if (std::exchange(isDecided, true)) return;
    continueRoutine.Stop();
    GameManager::Instance()->HandleGameEnd();
}

}  // namespace glintrove
