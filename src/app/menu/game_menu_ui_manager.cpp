/*
 * Runs the main menu: it holds the one controller of the loaded scene, ties purchase, video,
 * network and account events to blockers and prompts, and opens the screens that the lobby's
 * buttons ask for. Awake claims the shared slot, raises a mask and subscribes; Start fills the
 * lobby and then fades the mask. Listeners for stored data live only from OnEnable to OnDisable.
 * The solo and versus entries write the game type to the global game controller before they open
 * their screens.
 */
#include "app/menu/game_menu_ui_manager.h"

#include "app/ads/ad_helper.h"
#include "app/menu/menu_matchmaking.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_lobby.h"
#include "app/store/payment_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "core/routines/component_routines.h"
#include "data/store_keys.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/button.h"
#include "match/global_game_controller.h"
#include "match/net/network_launcher.h"
#include "screens/dialogs/layer_message.h"
#include "screens/friends/layer_player_info.h"
#include "screens/rankings/layer_versus_ranking.h"
#include "screens/shop/layer_shop.h"
#include "server/account/player_account_manager.h"
#include "server/network_manager.h"
#include "server/sound/sound_manager.h"
#include "server/storage/storage_manager.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr double UNCOVER_DELAY_SECONDS = 0.5;
constexpr float UNCOVER_SECONDS = 1;

// A type of its own, so that Shared<LoadedMenu>() names one slot, which Awake fills and Instance
// reads.
struct LoadedMenu {
    Ref<GameMenuUIManager> instance;
};

}  // namespace

GameMenuUIManager* GameMenuUIManager::Instance() {
    return Shared<LoadedMenu>().instance;
}

void GameMenuUIManager::Awake() {
    // A second menu destroys its own object and returns before it subscribes to anything, so the
    // first one stays the instance.
    if (Instance()) return GetObject().Destroy();
    Shared<LoadedMenu>().instance = this;
    // The mask goes up before anything is filled in; Start keeps this reference to fade it out.
    screenMask = &spawnerLayerMessage->Spawn<LayerMessage>();
    screenMask->SetContent(BLACK, Color{0.5F, 0.5F, 0.5F}, "");

    GlobalGameController::GetInstance()->playerStatusChanged.Add({this, &GameMenuUIManager::RefreshPlayerStatus});
    GlobalGameController::GetInstance()->staminaTick.Add({this, &GameMenuUIManager::RefreshStamina});
    // Once the launcher gives up there is nothing left to wait for, so the reconnect screen goes.
    NetworkLauncher::GetInstance()->gaveUp.Add({this, [this] { ShowReconnectScreen(false); }});
    PlayerAccountManager::GetInstance()->onBindRefused.Add(
        {this, [this](const std::string& reasonKey) {
             // While a restart is awaited, a refusal is dropped without a prompt.
             if (GameState_Init::IsAwaitingRestart()) return;
             PromptConfirmMessage("", DataTexts::GetTextForKey(reasonKey), DataTexts::GetTextForKey("confirm"));
         }});

    PaymentManager& payments = *PaymentManager::GetInstance();
    // The blocker is a plain on and off state: it stays up from the begin event until a finished
    // event takes it down.
    payments.onPurchaseBegin.Add({this, [this] { blockRayCast->SetActive(true); }});
    payments.onPurchaseFinished.Add({this, [this] { blockRayCast->SetActive(false); }});
    payments.onPurchaseVerified.Add({this, GameState_Lobby::ShowPendingPopups});
    payments.onPurchaseProblem.Add(
        {this, [this](const std::string& textKey) { AlertProblem("error_title", textKey); }});

    AdHelper& ads = *AdHelper::GetInstance();
    // Waiting and beginning both raise the same blocker. It is a state and not a count, so one
    // finished event lowers it after both.
    ads.onAdWaiting.Add({this, [this] { blockRayCastWithLoadingText->SetActive(true); }});
    ads.onAdBegin.Add({this, [this] { blockRayCastWithLoadingText->SetActive(true); }});
    ads.onAdFinished.Add({this, [this] { blockRayCastWithLoadingText->SetActive(false); }});
    ads.onAdProblem.Add({this, [this](const std::string& textKey) {
                             // Having no video to show is titled "system"; every other problem is
                             // titled "error".
                             AlertProblem(textKey == AdHelper::NO_VIDEO ? "system" : "error", textKey);
                         }});
}

void GameMenuUIManager::Start() {
    GlobalGameController& game = *GlobalGameController::GetInstance();
    // Match and launcher state are cleared together, but stay as they are after a lost connection
    // or while isEndGame is set.
    if (!NetworkLauncher::CheckIfDisconnected() && !game.isEndGame) {
        game.Reset();
        NetworkLauncher::GetInstance()->Reset();
    }
    RefreshPlayerStatus();
    UpdateNewItemIndicators();
    UpdatePackageBanners();
    // The free chest's video is offered only while the server can be reached.
    NetworkManager::GetInstance()->onNetworkAvailablilityChange.Add({this, [this](bool) { UpdatePackageBanners(); }});
    // The mask waits 0.5 seconds and then fades for 1, so the lobby is fully uncovered about 1.5
    // seconds after Start.
    RunAfter(this, UNCOVER_DELAY_SECONDS, [this] { screenMask->FadeOut(UNCOVER_SECONDS); });
}

void GameMenuUIManager::OnEnable() {
    // A change under one of these keys recomputes the dots. OnDisable removes the listeners, so
    // enabling the menu again does not double them.
    for (const char* key : {StoreKey::USER_CHARACTER, StoreKey::SHOP, StoreKey::TRADE_PRODUCT, StoreKey::IAP_PRODUCT,
                            StoreKey::USER_MISSION, StoreKey::USER_ACHIEVEMENT}) {
        StorageManager::GetInstance()->ListenDataWithNotificationHandler(
            key, {this, &GameMenuUIManager::UpdateNewItemIndicators});
    }
}

void GameMenuUIManager::OnDisable() {
    // Existing() can be null, and then there are no listeners to remove.
    if (auto* store = StorageManager::Existing()) store->RemoveDataListenersOf(this);
}

void GameMenuUIManager::ShowBuyStamina() {
    if (User::Current()->Stamina() < 1) return spawnerLayerBuyStamina->StartSpawnNodeAndActivate();
    Alert("", DataTexts::GetTextForKey("prompt_refill_need_zero_stamina"));
}

void GameMenuUIManager::ShowSoloStageSelection() {
    // Set before the stamina check, so the type is Solo even when the call ends at the stamina
    // prompt.
    GlobalGameController::GetInstance()->gameType = GlobalGameController::GameType::Solo;
    const bool isExplained = TutorialManager::IsTutorStepCompleted(TutorStep::Step_SingleMenu);
    // Only a player who has not finished this tutorial step is turned away at 0 stamina;
    // afterwards the map opens with any amount.
    if (!isExplained && User::Current()->Stamina() < 1) return ShowBuyStamina();

    UINode& stageMap = spawnerLayerStage->SpawnNode();
    if (!isExplained)
        TutorialManager::GetInstance()->NotifyEvent(TutorStep::Step_SingleMenu, TutorialEvent::TRIGGER, {&stageMap});
}

void GameMenuUIManager::ShowVersusRanking() {
    GlobalGameController::GetInstance()->gameType = GlobalGameController::GameType::OneOnOne;
    const bool isExplained = TutorialManager::IsTutorStepCompleted(TutorStep::Step_VersusMenu);
    if (!isExplained && User::Current()->Stamina() < 1) return ShowBuyStamina();

    auto& ranking = spawnerLayerVersusRanking->Spawn<LayerVersusRanking>();
    // The search starts from the ranking's own button, not from the tap that opened the ranking.
    ranking.okBtn->onClick.Add({MenuMatchmaking::Instance(), &MenuMatchmaking::SearchOpponent});
    if (!isExplained) {
        TutorialManager::GetInstance()->NotifyEvent(TutorStep::Step_VersusMenu, TutorialEvent::TRIGGER, {&ranking});
    }
}

void GameMenuUIManager::ShowPVPWorldRanking() {
    SoundManager::Play("PressingTVScreen");
    spawnerLayerPVPWorldRanking->SpawnNode();
}

void GameMenuUIManager::OnPlayerNameClick() {
    spawnerLayerPlayerInfo->Spawn<LayerPlayerInfo>().InitOwn();
}

void GameMenuUIManager::OnChestTap() {
    // Before the tutorial step plays, a tap does nothing and gives no message.
    if (TutorialManager::IsTutorStepCompleted(TutorStep::Step_Gacha) ||
        TutorialManager::GetInstance()->IsPlaying(TutorStep::Step_Gacha))
        spawnerLayerChests->SpawnNode();
}

void GameMenuUIManager::GoShop() {
    // layerShop serves both as the sign that the shop is open and as the handle for ToShop.
    // Clearing it on closing lets the next tap spawn the shop again.
    if (layerShop) return;
    layerShop = &spawnerLayerShop->Spawn<LayerShop>();
    layerShop->onClosing.Add({this, [this] { layerShop = nullptr; }});
}

void GameMenuUIManager::ToShop(const std::string& shopKey) {
    GoShop();
    // GoShop leaves layerShop set whether it has just opened the shop or found it open.
    layerShop->GoToShop(shopKey);
}

void GameMenuUIManager::ShowReconnectScreen(bool isShown) {
    ReconnectScreen->SetActive(isShown);
}

bool GameMenuUIManager::IsInputBlocked() const {
    // The purchase blocker and the transparent one do not count here.
    return blockRayCastWithLoadingText->IsActive() || ReconnectScreen->IsActive() ||
           MenuMatchmaking::Instance()->IsCoveringMenu();
}

}  // namespace glintrove
