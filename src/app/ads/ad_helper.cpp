/*
 * Runs each ad as a shared Flow that the callbacks and the confirmation routine keep alive until
 * its outcome is reported. A rewarded video first gets a transaction from the server, is then
 * loaded and shown, and pays out only once the server confirms it. An interstitial goes straight
 * to loading and has no transaction. Both finish in End, which lets just the first outcome
 * through.
 */
#include "app/ads/ad_helper.h"

#include "platform/digest.h"
#include "platform/log.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"

namespace glintrove {
namespace {

// The second attempt goes out 10 seconds after the first, the third 15 seconds after that, and the
// tenth 50 seconds after the ninth; the pauses add up to 270 seconds.
constexpr int CONFIRMATION_ATTEMPTS = 10;
/// Attempt n follows the one before after n times this.
constexpr double CONFIRMATION_STEP_SECONDS = 5;

constexpr std::pair<const char*, int32_t> DAILY_CAPS[] = {
    {AdHelper::AD_ID_DOUBLE_TICKETS, 3}, {AdHelper::AD_ID_OPEN_CHEST, 1},    {AdHelper::AD_ID_REFILL_GOLDEN_CHEST, 4},
    {AdHelper::AD_ID_REFILL_STAMINA, 3}, {AdHelper::AD_ID_FREE_CONTINUE, 3},
};

/// A random identifier in the form "{8-4-4-4-12}", in upper case.
std::string NewToken() {
    std::string token =
        fmt::format("{{{}-{}-{}-{}-{}}}", RandomHex(4), RandomHex(2), RandomHex(2), RandomHex(2), RandomHex(6));
    for (char& digit : token) digit = static_cast<char>(std::toupper(digit));
    return token;
}

}  // namespace

void AdHelper::Awake() {
    Singleton::Awake();
    for (const auto& [id, cap] : DAILY_CAPS) adTimers.try_emplace(id, id, 0, cap);
}

AdTimer* AdHelper::GetTimer(const std::string& id) {
    auto& timers = GetInstance()->adTimers;
    // Map nodes do not move, so a caller may hold this pointer while the map keeps the entry, as a
    // button's countdown does across frames.
    return timers.contains(id) ? &timers.at(id) : nullptr;
}

bool AdHelper::IsReady(const std::string& id) {
    const AdTimer* timer = GetTimer(id);
    return timer && timer->IsReady();
}

bool AdHelper::IsVideoAvailable(const std::string& id) {
    return AdManager::GetInstance()->IsReady(AdsType::RewardedVideo) && IsReady(id);
}

// Does not look at the daily cap; a caller that has to respect it asks IsReady first.
void AdHelper::ShowAd(const std::string& id, const std::string& channel, AdCallback callback) {
    AdHelper* const helper = GetInstance();
    helper->onAdWaiting();
    const auto flow = std::make_shared<Flow>(Flow{id, std::move(callback)});
    const std::string token = NewToken();
    const auto onOpened = [helper, flow, token](const RPCResponse& response) {
        if (!response.IsSuccess()) {
            helper->End(*flow, AdState::Failed);
            return helper->onAdProblem(response.error.msg);
        }
        helper->onAdBegin();
        flow->transactionId =
            RPCResponseHelper::GetAdvertisementStartVideoResponse(response).advertisementTransactionId;
        // The ad request carries the same token that the server received when it opened the
        // transaction.
        helper->LoadAndShow(flow, AdsType::RewardedVideo, {{"pub0", token}});
    };
    RPCRequestHelper::AdvertisementStartVideo(id, channel, token, {helper, onOpened});
}

void AdHelper::ShowInterstitial(const std::string& id, AdCallback callback) {
    GetInstance()->onAdWaiting();
    GetInstance()->LoadAndShow(std::make_shared<Flow>(Flow{id, std::move(callback)}), AdsType::Interstitial, {});
}

void AdHelper::LoadAndShow(const FlowPtr& flow, AdsType type, const AdParameters& parameters) {
    const auto onLoaded = [this, flow, type](RequestState state) {
        if (state == RequestState::Available) {
            return AdManager::GetInstance()->ShowAd(type,
                                                    {this, [this, flow](AdState shown) { OnShowState(flow, shown); }});
        }
        const bool isVideo = type == AdsType::RewardedVideo;
        Log::Info("No {}", isVideo ? "Video" : "Interstitial");
        End(*flow, AdState::Failed);
        if (isVideo) onAdProblem(NO_VIDEO);
    };
    AdManager::GetInstance()->RequestAd(type, parameters, {this, onLoaded});
}

void AdHelper::OnShowState(const FlowPtr& flow, AdState state) {
    if (state == AdState::Started) return;
    const bool isFinished = state == AdState::Finished;
    // The timer is reset as soon as the ad reports Finished, before the callback runs and without
    // waiting for the server's confirmation.
    if (AdTimer* timer = GetTimer(flow->placement); timer && isFinished) timer->Reset();

    if (flow->transactionId.empty()) {
        End(*flow, state);
    } else if (isFinished) {
        StartRoutine(WaitForAdvertisementResultConfirmation(flow));
    } else {
        // A video that ended any other way closes its transaction with 0 where a finished one
        // sends 1, and no reply is awaited.
        RPCRequestHelper::AdvertisementStopVideo(flow->transactionId, 0);
        End(*flow, state);
    }
}

// The flow is taken by value: the routine outlives its caller, and a reference would dangle after
// the first pause.
Routine AdHelper::WaitForAdvertisementResultConfirmation(FlowPtr flow) {
    SendConfirmation(flow);
    for (int attempt = 2; attempt <= CONFIRMATION_ATTEMPTS; ++attempt) {
        co_await Seconds(attempt * CONFIRMATION_STEP_SECONDS);
        // A reply to an earlier attempt may have ended the flow during the pause.
        if (flow->isOver) co_return;
        SendConfirmation(flow);
    }
    End(*flow, AdState::Failed);
}

// Replies may overlap or come late. The first success ends the flow with its reward, and End
// ignores later ones. Only the first failure releases the player and raises the problem; once the
// flow is over the player is already released, so a late failure stays silent.
void AdHelper::SendConfirmation(const FlowPtr& flow) {
    const auto onReply = [this, flow](const RPCResponse& response) {
        if (response.IsSuccess()) {
            End(*flow, AdState::Finished,
                AdReward{flow->transactionId, RPCResponseHelper::GetAdvertisementStopVideoResponse(response).reward});
        } else if (!flow->hasReleasedPlayer) {
            // The attempts go on for minutes; the player need not sit through them.
            ReleasePlayer(*flow);
            onAdProblem("prompt_video_reward_delayed");
        }
    };
    RPCRequestHelper::AdvertisementStopVideo(flow->transactionId, 1, {this, onReply});
}

void AdHelper::End(Flow& flow, AdState state, const std::optional<AdReward>& reward) {
    // The flag is set before the callback runs, so a nested or repeated call returns here.
    if (std::exchange(flow.isOver, true)) return;
    // First, so that a blocker which the callback raises for a call of its own stays up.
    ReleasePlayer(flow);
    flow.callback(state, reward);
}

void AdHelper::ReleasePlayer(Flow& flow) {
    if (!std::exchange(flow.hasReleasedPlayer, true)) onAdFinished();
}

}  // namespace glintrove
