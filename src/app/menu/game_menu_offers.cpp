/*
 * Runs the lobby's offers: a button for packages, a button for the chest video, and banners raised
 * by events. `UpdatePackageBanners` decides which button shows, and both tap handlers ask again,
 * since an offer may have ended since the button was drawn. Taps and events both end in
 * `ShowBanner`.
 */
#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/offers.h"
#include "data/stored_items.h"
#include "data/tables/popups.h"
#include "engine/widgets/button.h"
#include "screens/chests/open_chest.h"
#include "screens/shop/layer_pop_banner.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

/// Lasts for the whole run, restarts included.
struct OfferedPopups {
    std::set<std::string> popupLimiter;
};

}  // namespace

std::vector<std::string> GameMenuUIManager::UpdatePackageBanners() {
    std::vector<std::string> bannerIds = PackageBannerIds();
    ShopPackageButton->SetActive(!bannerIds.empty());
    // At most one of the two buttons is on, and packages go first.
    ShopAdButton->SetActive(bannerIds.empty() && AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST));
    return bannerIds;
}

void GameMenuUIManager::OnClickGift() {
    const std::vector<std::string> bannerIds = UpdatePackageBanners();
    if (bannerIds.empty()) return;
    // The last id in the list is the one opened; if no stored popup has it, the tap does nothing.
    if (const auto popup = FindStored<Popups>(StoreKey::POPUP, &Popup::id, bannerIds.back())) ShowBanner(*popup);
}

// Null when no popup fits the event, so callers have to check before using the layer.
UILayer* GameMenuUIManager::CheckPopupBannerOnEvent(const std::string& eventName) {
    const auto popup = FindPopupForEvent(eventName, Shared<OfferedPopups>().popupLimiter);
    return popup ? ShowBanner(*popup) : nullptr;
}

void GameMenuUIManager::OnWatchAd() {
    if (!AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST)) {
        // A button left over from before the connection was lost goes away.
        UpdatePackageBanners();
        return;
    }
    WatchVideoForChest(AdHelper::AD_CHANNEL_MENU, {this, [this] { UpdatePackageBanners(); }});
}

UILayer* GameMenuUIManager::ShowBanner(const Popup& popup) {
    auto& banner = spawnerLayerPopBanner->Spawn<LayerPopBanner>();
    banner.Prompt(popup);
    return &banner;
}

}  // namespace glintrove
