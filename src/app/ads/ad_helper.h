#pragma once

#include <optional>

#include "app/ads/ad_manager.h"
#include "app/ads/ad_timer.h"
#include "data/rules/reward.h"

namespace glintrove {

/// A watched video that the server has confirmed. The call that it pays for names `transactionId`.
struct AdReward {
    std::string transactionId;
    Reward reward;
};

/// Called exactly once, with `Finished`, `Skipped` or `Failed`.
using AdCallback = Callback<AdState, const std::optional<AdReward>&>;

/// Where screens get their ads: a daily cap for each placement, and rewarded videos that the server opens and confirms.
class AdHelper final : public Singleton<AdHelper> {
public:
    /// The text of the problem that no video could be loaded.
    static constexpr const char* NO_VIDEO = "prompt_video_ad_not_ready";

    static constexpr const char* AD_ID_DOUBLE_TICKETS = "admob_double_golden_chest_ticket_ad";
    static constexpr const char* AD_ID_GEM = "fyber_gem_ad";
    static constexpr const char* AD_ID_OPEN_CHEST = "admob_character_chest_open_free_ad";
    static constexpr const char* AD_ID_REFILL_GOLDEN_CHEST = "admob_refill_golden_chest_ad";
    static constexpr const char* AD_ID_REFILL_STAMINA = "admob_refill_stamina_ad";
    static constexpr const char* AD_ID_REFRESH_DAILY_MISSION = "fyber_refresh_daily_mission_ad";
    static constexpr const char* AD_ID_FREE_CONTINUE = "admob_game_continue_free_ad";
    static constexpr const char* AD_ID_SOLO_GAME_END_NEXT_STAGE = "solo_game_end_next_stage_ad";
    static constexpr const char* AD_ID_SOLO_GAME_END = "solo_game_end_ad";
    static constexpr const char* AD_ID_PVP_GAME_END = "pvp_game_end_ad";

    static constexpr const char* AD_CHANNEL_MENU = "menu";
    static constexpr const char* AD_CHANNEL_CHEST = "chest";
    static constexpr const char* AD_CHANNEL_GAME_END = "game_end";
    static constexpr const char* AD_CHANNEL_SHOP = "shop";
    static constexpr const char* AD_CHANNEL_MISSION = "mission";

    /// A flow has started; its video is about to load; and the player need wait for it no longer.
    Event<> onAdWaiting, onAdBegin, onAdFinished;
    /// With the text key of what went wrong, for the player.
    Event<const std::string&> onAdProblem;

    /// Null for a placement without a cap, which is never ready.
    static AdTimer* GetTimer(const std::string& id);
    static bool IsReady(const std::string& id);
    /// Whether the placement is ready and a rewarded video is loaded.
    static bool IsVideoAvailable(const std::string& id);

    static void ShowAd(const std::string& id, const std::string& channel, AdCallback callback);
    static void ShowInterstitial(const std::string& id, AdCallback callback);

    void Awake() override;

private:
    /// One showing, from its request to its report.
    struct Flow {
        std::string placement;
        AdCallback callback;
        /// Empty for an interstitial.
        std::string transactionId = {};
        bool isOver = false;
        bool hasReleasedPlayer = false;
    };
    using FlowPtr = std::shared_ptr<Flow>;

    void LoadAndShow(const FlowPtr& flow, AdsType type, const AdParameters& parameters);
    void OnShowState(const FlowPtr& flow, AdState state);
    Routine WaitForAdvertisementResultConfirmation(FlowPtr flow);
    void SendConfirmation(const FlowPtr& flow);
    void End(Flow& flow, AdState state, const std::optional<AdReward>& reward = {});
    void ReleasePlayer(Flow& flow);

    std::map<std::string, AdTimer> adTimers;
};

}  // namespace glintrove
