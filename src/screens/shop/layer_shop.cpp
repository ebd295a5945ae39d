/*
 * Runs the shop's table, its balances and what a tap on an entry leads to. GetItemList supplies
 * the rows to the data source made in Awake, and Refresh reloads them when the shop or product
 * tables change. A tap looks up the good behind its row, checks that it is still on offer, and
 * hands it to a banner, a chest, a trade, the store or a video. Chests and trades pass through
 * ConfirmSpending first, which may scroll the same table to a currency page instead.
 */
#include "screens/shop/layer_shop.h"

#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "app/store/payment_manager.h"
#include "data/player/user.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/popups.h"
#include "data/tables/settings.h"
#include "engine/widgets/label.h"
#include "screens/chests/open_chest.h"
#include "screens/menu_calls.h"
#include "screens/shop/layer_pop_banner.h"
#include "server/api/rpc_request_helper.h"
#include "server/network_manager.h"
#include "server/sound/sound_manager.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

void Trade(const std::string& key) {
    // The callback belongs to Forever() and not to the layer, so the sound does not depend on the
    // shop staying open.
    RPCRequestHelper::Trade(key, BlockUntilReply({Forever(), [] { SoundManager::Play("Gem Increase"); }}));
}

/// Each chest opens in the likeness of its picture in the shop.
CHEST_TYPE LookOf(const DataChest& chest) {
    return chest.key == "royal_chest"   ? CHEST_TYPE::PRECIOUS
           : chest.key == "power_chest" ? CHEST_TYPE::RARE
                                        : CHEST_TYPE::AD;
}

}  // namespace

ShopRows LayerShop::GetItemList() {
    return ListShopRows(AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST));
}

void LayerShop::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<UIShopItem>>();
    dataSource->Setup(*tableView, {.getItems = GetItemList, .onItemTapped = {this, &LayerShop::OnItemTap}});
}

void LayerShop::OnSpawned() {
    UILayer::OnSpawned();
    for (const char* key : {StoreKey::SHOP, StoreKey::IAP_PRODUCT, StoreKey::TRADE_PRODUCT})
        ListenToDataUpdate(key, {this, &LayerShop::Refresh});
    ListenToDataUpdate(StoreKey::STATUS, {this, &LayerShop::RefreshStatus});
    // The reload comes first: GoToShop searches the rows, and the loop below marks them as read.
    Refresh();
    GoToShop({});
    StartRoutine(RefreshStatusEverySecond());
    for (const auto& row : dataSource->ItemList()) GameMenuUIManager::Instance()->MarkShopItemAsRead(row->id);
}

void LayerShop::GoToShop(const std::string& pageKey) {
    const auto page = FindStored<DataShops>(StoreKey::SHOP, &DataShop::key, pageKey);
    const ShopRows& rows = dataSource->ItemList();
    // Rows are grouped by kind and not by page, so the search is for the first row whose id the
    // page lists. An unknown page or no match gives `end`, and so index 0.
    const auto first = std::ranges::find_if(
        rows, [&](const auto& row) { return page && FindItem(page->itemList, &DataShopItem::id, row->id); });
    tableView->ScrollToItemWithIndex(first == rows.end() ? 0 : static_cast<int>(first - rows.begin()));
}

void LayerShop::OnAddStaminaTap() {
    GameMenuUIManager::Instance()->ShowBuyStamina();
}

// The stamina timer runs on without any data update, so the balances are redrawn each second as
// well as on status changes.
Routine LayerShop::RefreshStatusEverySecond() {
    while (true) {
        RefreshStatus();
        co_await RealSeconds(1);
    }
}

void LayerShop::RefreshStatus() {
    const auto user = User::Current();
    const int64_t maximum = StoredOrEmpty<Settings>(StoreKey::SETTING)->userStaminaMax;
    coinText->text = std::to_string(user->coins);
    gemText->text = std::to_string(user->credits);
    // A stored stamina above the maximum becomes the cap. With a maximum of 100, a stored 120 and
    // a Stamina() of 125 this shows 120/100; with a stored 40 and a Stamina() of 105 it shows
    // 100/100.
    staminaText->text = fmt::format(
        "{}/{}",
        std::min(static_cast<int64_t>(user->Stamina()), std::max(maximum, static_cast<int64_t>(user->stamina))),
        maximum);
    staminaTimerText->text = user->GetStaminaTimeText();
}

void LayerShop::OnItemTap(UIShopItem& cell) {
    const ShopGood good = ShopGood::Of(*cell.Item());
    // Conditions can lapse while the row is on screen, and the reload then drops it.
    if (!good.IsOffered()) return Refresh();
    // A banner that opens takes over the purchase, so nothing is asked or bought here.
    if (good.Conditions() && PopupBanner(good.Conditions()->useBannerId)) return;

    if (good.chest) {
        // `good` is captured by value, which keeps its table record alive while the question is
        // open.
        ConfirmSpending(*good.Cost(), {this, [good] { OpenChest(good.chest->key, LookOf(*good.chest)); }});
    } else if (good.trade) {
        ConfirmSpending(*good.Cost(), {this, [good] { Trade(good.trade->key); }});
    } else if (good.storeProduct) {
        PaymentManager::GetInstance()->Purchase(good.storeProduct->storeProductId);
    } else {
        ShowAd(good.placement);
    }
}

void LayerShop::ShowAd(const std::string& placement) {
    if (!NetworkManager::GetInstance()->IsNetworkAvailable() || !AdHelper::IsReady(placement)) {
        GameMenuUIManager::Instance()->Alert(DataTexts::GetTextForKey("system"),
                                             DataTexts::GetTextForKey("prompt_video_ad_not_ready"));
    } else if (placement == AdHelper::AD_ID_OPEN_CHEST) {
        WatchVideoForChest(AdHelper::AD_CHANNEL_SHOP, {this, &LayerShop::Refresh});
    } else {
        AdHelper::ShowAd(placement, AdHelper::AD_CHANNEL_SHOP, {});
    }
}

void LayerShop::ConfirmSpending(const Requirement& cost, Callback<> spend) {
    const ConsumeTarget currency = cost.ConsumeTargetType();
    // A cost in neither gems nor coins is spent at once, without a question.
    if (currency == ConsumeTarget::OTHER) return spend();

    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    const auto text = DataTexts::GetTextForKey;
    const bool isGems = currency == ConsumeTarget::GEMS;
    // A price of 50 gems passes with exactly 50 and is refused with 49.
    if (isGems && User::Current()->credits < cost.credit) {
        menu.PromptNotEnoughGem(text("notice"), text("prompt_get_gems_from_shop"), {this, &LayerShop::OnAddGemTap});
    } else if (!isGems && User::Current()->coins < cost.coin) {
        menu.PromptNotEnoughCoin(text("notice"), text("prompt_get_coins_from_shop"), {this, &LayerShop::OnAddCoinTap});
    } else {
        const std::string question =
            DataTexts::Format(isGems ? "confirm_spend_n_gems" : "confirm_spend_n_coins", cost.ConsumeAmount());
        menu.PromptConfirmMessage(text("system"), question, text("confirm"), std::move(spend));
    }
}

bool LayerShop::PopupBanner(const std::string& bannerId) {
    // An empty or unknown id gives false, and the tap goes on to the ordinary purchase.
    const auto popup = bannerId.empty() ? nullptr : FindStored<Popups>(StoreKey::POPUP, &Popup::id, bannerId);
    if (popup) GameMenuUIManager::Instance()->spawnerLayerPopBanner->Spawn<LayerPopBanner>().Prompt(*popup);
    return popup != nullptr;
}

}  // namespace glintrove
