/*
 * Brings the asset bundles up to date under the title layer and then switches to the lobby. One
 * routine fetches the manifest and the channel settings, and hands over to a second that downloads
 * the bundles those settings name, since the list of photo sets is not known before. A failed
 * download at any of these steps ends in RetryLater, which runs the whole sequence again after a
 * wait. `progress` carries the bar's position through all of it.
 */
#include "app/states/game_state_download.h"

#include <fmt/format.h>

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/layer_title.h"
#include "app/menu/tv_controller.h"
#include "app/states/bundle_download.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "core/platform_services.h"
#include "core/routines/component_routines.h"
#include "data/config/game_settings.h"
#include "data/photos/asset_bundle_map.h"
#include "data/stored_items.h"
#include "data/tables/data_shops.h"
#include "data/tables/data_texts.h"
#include "engine/assets/asset_bundle_manager.h"
#include "platform/log.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

/// Where start-up leaves the bar.
constexpr float START_UP_PROGRESS = 50;
constexpr float FULL_PROGRESS = 100;
constexpr const char* BANNERS = "banners";

void LoadBannerTemplates(const AssetBundlePtr& banners) {
    auto& templates = Shared<BannerTemplateDict>();
    templates.clear();
    const auto shops = StoredOrEmpty<DataShops>(StoreKey::SHOP);
    for (const DataShop& shop : shops->items) {
        for (const DataShopItem& item : shop.itemList) {
            // Several items may share one picture; the first makes the entry.
            if (item.assetKey.empty() || templates.contains(item.assetKey)) continue;
            BundledSprite& picture = templates[item.assetKey];
            picture.name = item.assetKey;
            // A key that the bundle lacks still gets its entry, with a name but no bundle bound to
            // it.
            if (banners->Contains(item.assetKey)) picture.Bind(banners);
        }
    }
}

}  // namespace

void GameState_Download::Entered() {
    GameState::Entered();
    // Ends what an earlier stay in this state may have left behind, so that two downloads do not
    // run side by side.
    StopAllRoutines();
    progress = firstTimeDownload ? START_UP_PROGRESS : 0;
    loadingLayer = &GameMenuUIManager::Instance()->spawnerLayerTitle->Spawn<LayerTitle>();
    ShowStatus("start_status_checking_assets");
    StartRoutine(InitAssetBundleManagerRoutine());
}

void GameState_Download::Leaving() {
    if (loadingLayer) loadingLayer->Close();
    GameState::Leaving();
}

void GameState_Download::ShowStatus(const std::string& textKey) {
    loadingLayer->UpdateStatus(progress, DataTexts::GetTextForKey(textKey));
}

Routine GameState_Download::InitAssetBundleManagerRoutine() {
    auto& bundles = Shared<AssetBundleManager>();
    const std::string variant = Shared<PlatformServices>().device.supportsAtcTextures ? "atc" : "pvrtc";
    bundles.activeVariants.assign(1, variant);
    Log::Info("activeVariant:{}", variant);
    co_await bundles.Initialize();
    if (!bundles.Manifest()) {
        Log::Warn("Manifest Download Failed");
        co_return RetryLater();
    }

    const BundleDownload channels(std::vector<std::string>(1, "channel_setting"));
    // The wait also ends on a failure, so the errors have to be looked at before the record is
    // read.
    co_await Until([&] { return !channels.IsRunning(); });
    if (channels.ReportErrors()) co_return RetryLater();
    // An unreadable record is no reason to retry: the channel setting already in place is kept and
    // the download goes on with it.
    if (const auto setting = channels.LoadRecord<ChannelSetting>("channel_setting", "ChannelSetting")) {
        GameSettings::GetInstance()->channelSetting = *setting;
    }
    co_await UpdateAssets(variant);
}

Routine GameState_Download::UpdateAssets(std::string activeVariant) {
    std::vector<std::string> names = {"character_list", BANNERS};
    for (const std::string& photoSet : GameSettings::GetInstance()->channelSetting.GetBundleList()) {
        names.push_back(fmt::format("{}.{}", photoSet, activeVariant));
    }

    Log::Info("<color=green>AssetBundle Download Begin</color>");
    {
        const BundleDownload download(names);
        // `start` is fixed before the loop because `progress` changes within it. From 50, a
        // half-finished download shows 50 + 50 * 0.5 = 75. A retry does not reset the bar, so
        // after a failure at 75 the next attempt fills only the remaining 25.
        for (const float start = progress; download.IsRunning();) {
            progress = start + std::trunc((FULL_PROGRESS - start) * download.Progress());
            ShowStatus("start_status_downloading");
            co_await NextFrame();
        }
        if (download.ReportErrors()) co_return RetryLater();

        Log::Info("<color=green>AssetBundle Download Complete</color>");
        // This has to come before the television loads its photos below, as it drops every photo
        // whose name the map does not know.
        for (const auto& [name, request] : download.Requests()) {
            Shared<AssetBundleMap>().AssignToMap(name, request.Bundle()->GetAllAssetNames());
        }
        LoadBannerTemplates(download.Requests().at(BANNERS).Bundle());
        // The downloaded bundles are let go here, while the player reads that the download is complete, and not in
        // the lobby's first frame.
    }
    // The loop may have ended without drawing the last step, so the bar is filled here.
    progress = FULL_PROGRESS;
    ShowStatus("start_status_download_completed");
    // What the lobby shows first is made under the title, while the player reads this.
    GameMenuUIManager::Instance()->tv->LoadImagesAhead();
    co_await Seconds(1);

    ShowStatus("start_status_done");
    // Gives the last status a frame on screen before the switch closes the title layer.
    co_await NextFrame();
    GoToLobby();
}

void GameState_Download::RetryLater() {
    ShowStatus("start_status_manifest_download_failed");
    // Starts again from the manifest, even when only a later download failed.
    RunAfter(this, SERVER_RETRY_SECONDS, [this] { StartRoutine(InitAssetBundleManagerRoutine()); });
}

void GameState_Download::GoToLobby() {
    GameStateManager::GetInstance()->Switch<GameState_Lobby>();
    // The flag is cleared on the first pass, which shows no pop-ups from here; each later pass
    // shows the pending ones once the lobby has been switched to.
    if (!std::exchange(firstTimeDownload, false)) GameState_Lobby::ShowPendingPopups();
}

}  // namespace glintrove
