/*
 * Carries start-up from the account check to the download state. A signed-in player's required
 * records are requested first, then a bound social login is restored, and last the texts in the
 * player's language are fetched; each step is started by the end of the one before. Requests for
 * data use callbacks that lapse with the start-up, and their failure leads to `RetryLater`. Reward
 * claims run beside this chain and do not hold it up.
 */
#include "app/ads/ad_manager.h"
#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/layer_start.h"
#include "app/states/game_state_download.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "app/states/required_data.h"
#include "app/store/attribution_helper.h"
#include "app/store/payment_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/player/social_records.h"
#include "data/player/status.h"
#include "data/stored_items.h"
#include "data/tables/data_products.h"
#include "data/tables/data_texts.h"
#include "platform/log.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

/// Hands what a claim granted, if anything, to the lobby.
template <class Result>
RPCCallback QueueReward() {
    // Tied to `Forever()` and not to the start-up, so a grant that arrives after a retry or a
    // change of state still reaches the lobby's queue. A failed claim is dropped without a retry.
    return {Forever(), [](const RPCResponse& response) {
                if (!response.IsSuccess()) return;
                const Reward reward = RPCResponseHelper::Decode<Result>(response).reward;
                if (reward.ContainsReward()) GameState_Lobby::AddPendingRewardPopups(reward);
            }};
}

void InitPaymentManager() {
    std::vector<std::string> productIds;
    const auto products = StoredOrEmpty<DataIAPProducts>(StoreKey::IAP_PRODUCT);
    for (const DataIAPProduct& product : products->items) {
        // The product table may also list other stores' products; their ids are left out.
        if (product.store == DataIAPProduct::OWN_STORE) productIds.push_back(product.storeProductId);
    }
    PaymentManager::GetInstance()->Initialize(std::move(productIds));
}

}  // namespace

// Runs again each time the start screen despawns. If the player is still not signed in by then,
// the screen simply opens again.
void GameState_Init::CheckAccountForLogin() {
    if (PlayerAccountManager::GetInstance()->IsLoggedIn()) {
        AdManager::StartAdvertising();
        AttributionHelper::Initialize();
        return RequestRequiredData();
    }

    TutorialManager::GetInstance()->Activate();
    auto& startLayer = GameMenuUIManager::Instance()->spawnerLayerStart->Spawn<LayerStart>();
    startLayer.onDespawn.Add(Step(&GameState_Init::CheckAccountForLogin));
}

void GameState_Init::RequestRequiredData() {
    std::vector<std::string> keys(INIT_DATA_REQUIRED.begin(), INIT_DATA_REQUIRED.end());
    // This key contains the player's id, so it cannot be part of the constant list and is known
    // only after sign-in.
    keys.push_back(StoreKey::UserGameStat(PlayerAccountManager::GetInstance()->PlayerID()));

    RPCRequestHelper::KeysWithHashes items;
    for (const std::string& key : keys) {
        const StoredRecord record = StorageManager::GetInstance()->GetData(key);
        // An empty hash stands for a record that the store does not hold.
        items.emplace_back(key, record ? record->hash : "");
    }
    RPCRequestHelper::GetData(items, Step(&GameState_Init::OnRequeustComplete));
}

void GameState_Init::OnRequeustComplete(const RPCResponse& response) {
    // The status must be present, because `RequestTexts` reads its language without a further
    // check.
    if (!response.IsSuccess() || !Stored<Status>(StoreKey::STATUS)) return RetryLater();
    Log::Info("OnRequeustComplete");
    RPCRequestHelper::GameRankWeeklyReward(QueueReward<GameRankWeeklyRewardResponse>());
    if (StoredOrEmpty<UserBind>(StoreKey::USER_BIND)->social == 1) {
        StartRoutine(RestoreSocialLogin());
    } else {
        RequestTexts();
    }
}

Routine GameState_Init::RestoreSocialLogin() {
    PlayerAccountManager::GetInstance()->InitSocial(false);
    SocialService& social = *PlayerAccountManager::GetInstance()->GetSocialService();
    // Waits for the attempt to end, not to succeed. A player whose social login fails skips the
    // name and the invitation claim but still gets into the game.
    co_await Until([&] { return social.HasSignInEnded(); });
    if (social.IsLoggedIn()) {
        social.QueryUserName();
        RPCRequestHelper::InvitationClaim(QueueReward<InvitationClaimResponse>());
    }
    RequestTexts();
}

void GameState_Init::RequestTexts() {
    StorageManager& store = *StorageManager::GetInstance();
    if (!store.IsServerRequestReady()) return RetryLater();

    const auto onTexts = [this](const std::string&, DataUpdateEvent event, const StoredRecord&) {
        // The handler can be called more than once. `DataUpdating` is merely an interim notice and
        // is passed over, an error starts the retry, and any other event completes start-up.
        if (event == DataUpdateEvent::DataError) return RetryLater();
        if (event != DataUpdateEvent::DataUpdating) FinishStartUp();
    };
    // The language comes from the player's status on the server, which may differ from the one
    // detected on the device.
    store.GetData(StoreKey::Texts(Stored<Status>(StoreKey::STATUS)->language), DataActuality::Server,
                  {startUp.get(), onTexts});
}

void GameState_Init::FinishStartUp() {
    DataTexts::BuildLookup();
    InitPaymentManager();
    TutorialManager::GetInstance()->Activate();
    PlayerAccountManager::GetInstance()->BindAccountToLoggedInServices();
    // Goes last, because leaving this state abandons the start-up and closes the loading layer.
    GameStateManager::GetInstance()->Switch<GameState_Download>();
}

}  // namespace glintrove
