/*
 * Takes the game from the logos to its first loaded bundles, then passes on to the account check.
 * Control runs as a chain: a routine waits for the services, two server replies bring the API root
 * and the settings, a permission prompt may follow, and a second routine loads the bundles.
 * Callbacks made with `Step` belong to `startUp`, so replacing that object cuts the chain wherever
 * it stands. A failed request or download goes through `RetryLater`, which begins again at
 * `InitWithServer`, without the logos.
 */
#include "app/states/game_state_init.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/layer_title.h"
#include "app/states/bundle_download.h"
#include "app/states/launch_link.h"
#include "core/platform_services.h"
#include "core/routines/component_routines.h"
#include "data/config/character_list.h"
#include "data/config/game_settings.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "engine/assets/asset_bundle_manager.h"
#include "engine/assets/preferences.h"
#include "engine/scene/time.h"
#include "match/global_game_controller.h"
#include "match/net/network_launcher.h"
#include "platform/log.h"
#include "screens/dialogs/layer_prompt_grant_permission.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/localization/localization_manager.h"
#include "server/network_manager.h"
#include "server/sound/sound_manager.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr double READY_TIMEOUT_SECONDS = 60;
constexpr float CONNECTING_PROGRESS = 10;
constexpr float BUNDLES_PROGRESS_SPAN = 40;
constexpr const char* PERMISSION_ASKED = "show_request_permission";

// Plain `Chinese`, which names no script, counts as traditional. A language without a case of its
// own ends in English.
std::string LanguageOfDevice() {
    switch (Shared<PlatformServices>().device.language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional: return Language::TRADITIONAL_CHINESE;
        case SystemLanguage::ChineseSimplified: return Language::SIMPLIFIED_CHINESE;
        case SystemLanguage::Other: break;
    }
    return Language::ENGLISH;
}

}  // namespace

// The reply listener is added here and not in `Entered`, which runs again after a restart and
// would add it once more.
void GameState_Init::Start() {
    InitSocialNetwork();
    RPCManager::GetInstance()->ListenToRPCResponse({this, &GameState_Init::OnAllRPCResponse});
}

void GameState_Init::Entered() {
    // Must come first: it creates the `startUp` object to which the callbacks below are tied, and
    // ends what an earlier run left going.
    AbandonStartUp();
    GameState::Entered();
    Tween::SetDefaultIgnoreTimeScale(true);
    // Leaving the lobby pauses them, and start-up waits for its texts by notification.
    StorageManager::GetInstance()->ResumeNotifications();
    GlobalGameController::GetInstance()->Reset();
    NetworkLauncher::GetInstance()->Reset();
    GlobalGameController::GetInstance()->SetActive(false);
    GameMenuUIManager::Instance()->SetActive(false);

    loadingLayer = &GameMenuUIManager::Instance()->spawnerLayerTitle->Spawn<LayerTitle>();
    loadingLayer->UpdateStatus(0, "");
    // The outcome is not awaited here; `CheckAccountForLogin` looks at it once the bundles are
    // loaded.
    PlayerAccountManager::GetInstance()->LoginAccount();
    StartRoutine(WaitUntilReady());
}

void GameState_Init::Leaving() {
    AbandonStartUp();
    GlobalGameController::GetInstance()->SetActive(true);
    GlobalGameController::GetInstance()->Activate();
    if (auto* menu = GameMenuUIManager::Instance()) menu->SetActive(true);
    if (loadingLayer) loadingLayer->Close();
    GameState::Leaving();
}

// Needs the layer that `Entered` spawns, so it may be called only while this state is running.
void GameState_Init::ShowStatus(float progress, const std::string& textKey) {
    loadingLayer->UpdateStatus(progress, DataTexts::GetTextForKey(textKey));
}

// Stops the routines and replaces the owner of the `Step` callbacks, so a reply that arrives later
// finds its callback lapsed. The new owner is ready at once for the next attempt.
void GameState_Init::AbandonStartUp() {
    StopAllRoutines();
    startUp = std::make_unique<Tracked>();
}

void GameState_Init::RetryLater(const std::string& textKey) {
    // Abandoning comes before the retry is scheduled. Another reply of the failed attempt can then
    // neither carry on the old chain nor schedule a second retry.
    AbandonStartUp();
    ShowStatus(CONNECTING_PROGRESS, textKey);
    RunAfter(this, SERVER_RETRY_SECONDS, [this] { InitWithServer(); });
}

Routine GameState_Init::WaitUntilReady() {
    // Counted from before the logos, so their playing time is part of the limit: after 5 seconds
    // of logos, 55 remain for the services.
    const double deadline = Time::Now() + READY_TIMEOUT_SECONDS;
    const NetworkManager* network = NetworkManager::GetInstance();
    co_await loadingLayer->PlayLogo();

    ShowStatus(0, "start_status_no_answer");
    // Running out of time is no failure here. The loop just ends and the server is asked anyway;
    // if that fails, `RetryLater` takes over.
    while (Time::Now() <= deadline) {
        const bool isSocialUp = Shared<PlatformServices>().social->IsInitialized();
        if (isSocialUp && network->IsNetworkAvailable() && StorageManager::GetInstance()->IsDBReady()) break;
        co_await NextFrame();
    }
    InitWithServer();
}

void GameState_Init::InitWithServer() {
    // Comes before the status line, whose text is looked up in the current language.
    DetectLanguage();
    ShowStatus(CONNECTING_PROGRESS, "start_status_connecting");
    RPCManager::GetInstance()->requestHelper = std::make_unique<RPCRequestHelper>();
    RPCRequestHelper::GetData(StoreKey::INITIAL, "", Step(&GameState_Init::OnInitialReply));
}

void GameState_Init::OnInitialReply(const RPCResponse& response) {
    const auto initial = Stored<InitialSettings>(StoreKey::INITIAL);
    // The settings are read from the store, not from the reply, so a successful reply that left no
    // usable record is retried as well.
    if (!response.IsSuccess() || !initial) return RetryLater();
    // Set before the next request goes out. Without a root from the server, the configured base
    // stays in use.
    RPCRequestHelper::State().rpcBase = initial->ApiRootOr(RPCRequestHelper::ConfiguredBase());
    RPCRequestHelper::GetData(StoreKey::SETTING, "", Step(&GameState_Init::OnSettingReply));
}

void GameState_Init::OnSettingReply(const RPCResponse& response) {
    const auto settings = Stored<Settings>(StoreKey::SETTING);
    if (!response.IsSuccess() || !settings) return RetryLater();
    // Has to be in place before the bundles are set up, because their routine reads `assetUrl`
    // from it.
    GlobalGameController::GetInstance()->GameSettings = settings;
    // Repeated because the list of offered languages may have arrived only now; the choice made
    // while connecting may have been a stopgap.
    DetectLanguage();
    // The start screen, too, speaks the player's language.
    DataTexts::BuildLookup({LocalizationManager::GetInstance(), &LocalizationManager::UpdateAllLocalizationUI});
    InitAssetBundleManager();
}

// Tries the stored language, then the device's, then English. While the server's list is empty
// only English counts as offered, so a device set to Chinese still starts in English and changes
// once the list names its language. A stored language missing from a filled list is overwritten by
// the new choice.
void GameState_Init::DetectLanguage() {
    const auto settings = StoredOrEmpty<Settings>(StoreKey::SETTING);
    const auto isOffered = [&](const std::string& code) {
        if (settings->availableLanguage.empty()) return code == Language::ENGLISH;
        return FindItem(settings->availableLanguage, &SettingsAvailableLanguage::code, code) != nullptr;
    };
    const std::string stored = Shared<Preferences>().GetString(Language::PREFERENCE);
    if (isOffered(stored)) return DataTexts::SetCurrentLanguage(stored);

    DataTexts::SetCurrentLanguage(isOffered(LanguageOfDevice()) ? LanguageOfDevice() : Language::ENGLISH);
    // Before the server has named its languages, "en" is no choice to remember.
    if (!settings->availableLanguage.empty()) SaveLanguageAsDefault();
}

void GameState_Init::SaveLanguageAsDefault() {
    Shared<Preferences>().SetString(Language::PREFERENCE, DataTexts::CurrentLanguage());
    Shared<Preferences>().Save();
}

void GameState_Init::InitAssetBundleManager() {
    auto& preferences = Shared<Preferences>();
    // One refusal is enough: once the player has been asked, the bundles are loaded with or
    // without the permission.
    if (Shared<PlatformServices>().device.isStoragePermissionGranted || preferences.GetInt(PERMISSION_ASKED) != 0) {
        StartRoutine(InitAssetBundleManagerRoutine());
        return;
    }
    // Set before the prompt opens, because the prompt's callback runs this same method. Otherwise
    // a refusal would bring up the prompt again and again.
    preferences.SetInt(PERMISSION_ASKED, 1);
    auto& prompt =
        GameMenuUIManager::Instance()->spawnerLayerPromptGrantPermission->Spawn<LayerPromptGrantPermission>();
    prompt.PromptWithCallback(Step(&GameState_Init::InitAssetBundleManager));
}

Routine GameState_Init::InitAssetBundleManagerRoutine() {
    auto& bundles = Shared<AssetBundleManager>();
    // The source address goes in first, since the base address for the audio files and the
    // initialization depend on it.
    bundles.SetSourceAssetBundleURL(GlobalGameController::GetInstance()->GameSettings->assetUrl);
    SoundManager::GetInstance()->audioAssetURL = bundles.BaseDownloadingURL() + "audios";
    co_await bundles.Initialize();
    if (!bundles.Manifest()) {
        Log::Warn("Manifest Download Failed");
        co_return RetryLater("start_status_manifest_download_failed");
    }

    const std::vector<std::string> names = {"character_list", "name_list"};
    const BundleDownload download(names);
    // Whole steps from 10 up to 50. At a download progress of 0.52 the product is 20.8, cut to 20,
    // and the bar shows 30.
    const auto progress = [&] { return CONNECTING_PROGRESS + std::trunc(download.Progress() * BUNDLES_PROGRESS_SPAN); };
    while (download.IsRunning()) {
        ShowStatus(progress(), "start_status_downloading");
        co_await NextFrame();
    }
    if (download.ReportErrors()) co_return RetryLater("start_status_error_init_download_failed");
    Log::Info("<color=green>Intialize Download Complete</color>");
    ShowStatus(progress(), "start_status_init_download_completed");
    co_await Seconds(0.1);

    GameSettings& settings = *GameSettings::GetInstance();
    // The names must match those in `names` above. A list that cannot be loaded is skipped, and
    // start-up goes on with the settings as they are.
    if (const auto list = CharacterList::Load(download.Requests().at("character_list").Bundle()))
        settings.SetCharacterSettings(*list);
    if (const auto list = download.LoadRecord<AINameList>("name_list", "AINameList")) settings.aiNameList = *list;
    co_await SoundManager::PreloadFromBundle();
    CheckAccountForLogin();
}

}  // namespace glintrove
