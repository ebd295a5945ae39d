/*
 * Carries a card's good from the tap to the delivery. ShowBuyDialog first tries a video for goods
 * paid that way; otherwise it checks the player's balance and asks for confirmation, and a yes
 * leads to AddItem. AddItem chooses the route by price and kind: the store, the opening of a
 * chest, or a trade with the server. OnDelivered refreshes the player's status at the end of the
 * store, trade and gem video routes, and for coins and gems it plays the particles that Start has
 * aimed.
 */
#include "screens/older-shop/purchase_helper.h"

#include <fmt/format.h>

#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "app/store/payment_manager.h"
#include "data/player/user.h"
#include "data/tables/data_products.h"
#include "screens/chests/open_chest.h"
#include "screens/chests/particle_motion_controller.h"
#include "screens/menu_calls.h"
#include "screens/older-shop/shop_good_controller.h"
#include "server/api/rpc_request_helper.h"
#include "server/network_manager.h"
#include "server/sound/sound_manager.h"

namespace glintrove {

namespace {

struct Currency {
    const char* name;
    const char* color;
    const char* shopKey;
    const char* sound;
    // Points at the field of User and not at a value, so the balance is read from the current user
    // whenever the dialog is asked for.
    int64_t User::*balance;
};

constexpr Currency COINS{"Coins", "#f7c524", "coin_shop", "WUMBLES BATTLESFX014", &User::coins};
constexpr Currency GEMS{"Gems", "#c23de2", "credit_shop", "WUMBLES BATTLESFX013", &User::credits};

std::string InColorOf(const Currency& currency, const std::string& text) {
    return fmt::format("<color={}>{}</color>", currency.color, text);
}

}  // namespace

void PurchaseHelper::Start() {
    const GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    // Only coins and gems have a counter in the menu for the particles to fly to; for other goods
    // the particle system is left alone.
    usePartSys = shopData.target == PurchaseTarget::COINS || shopData.target == PurchaseTarget::GEMS;
    if (usePartSys) parSys->TargetPosition = shopData.target == PurchaseTarget::COINS ? menu.CoinPos : menu.GemPos;
}

std::string PurchaseHelper::Placement() const {
    if (shopData.target == PurchaseTarget::CHEST) return AdHelper::AD_ID_OPEN_CHEST;
    return shopData.target == PurchaseTarget::GEMS ? AdHelper::AD_ID_GEM : "";
}

void PurchaseHelper::ShowBuyDialog() {
    if (shopData.consume == ConsumeTarget::AD && TryVideo()) return;

    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    std::string item = ItemText();
    Callback<> confirm;
    if (shopData.consume == ConsumeTarget::COINS || shopData.consume == ConsumeTarget::GEMS) {
        const Currency& currency = shopData.consume == ConsumeTarget::COINS ? COINS : GEMS;
        // A balance equal to the price is enough. With 80 gems and a price of 100, the player goes
        // to "credit_shop" and sees no prompt.
        if ((*User::Current()).*currency.balance < shopData.consumeAmount) return menu.ToShop(currency.shopKey);
        item += fmt::format("\nNeed {} {}", currency.name, InColorOf(currency, std::to_string(shopData.consumeAmount)));
        confirm = {this, [this, sound = currency.sound] {
                       // Plays on the confirmation, before the server has answered.
                       SoundManager::Play(sound);
                       AddItem();
                   }};
    } else if (shopData.consume == ConsumeTarget::USD) {
        confirm = {this, &PurchaseHelper::AddItem};
    }
    menu.PromptPurchase("", item, "ARE YOU SURE TO BUY IT ?", "YES", "NO", std::move(confirm));
}

void PurchaseHelper::AddItem() {
    const Callback<> onDelivered{this, &PurchaseHelper::OnDelivered};
    if (shopData.consume == ConsumeTarget::USD) {
        const auto product = DataIAPProducts::Find(shopData.productID);
        if (product && shopData.target == PurchaseTarget::GEMS)
            PaymentManager::GetInstance()->Purchase(product->storeProductId, onDelivered);
    } else if (shopData.target == PurchaseTarget::CHEST) {
        // OnDelivered is not handed on here, so a chest brings no refresh or particles from this
        // class.
        OpenChest(shopData.productID, shopData.chestType);
    } else if (shopData.target == PurchaseTarget::COINS || shopData.target == PurchaseTarget::GEMS ||
               shopData.target == PurchaseTarget::PACKAGE) {
        RPCRequestHelper::Trade(shopData.productID, BlockUntilReply({this, &PurchaseHelper::OnDelivered}));
    }
}

std::string PurchaseHelper::ItemText() const {
    switch (shopData.target) {
        case PurchaseTarget::COINS: return InColorOf(COINS, shopData.goodName);
        case PurchaseTarget::GEMS: return InColorOf(GEMS, shopData.goodName);
        case PurchaseTarget::CHARACTER:
        case PurchaseTarget::CHEST: return shopData.goodName;
        // Other kinds have no name here, so their prompt starts with an empty line before the
        // price.
        default: return {};
    }
}

bool PurchaseHelper::TryVideo() {
    // Both checks come before any video starts, so false means that nothing has happened yet and
    // ShowBuyDialog can go on to its prompt.
    if (!NetworkManager::GetInstance()->IsNetworkAvailable() || !AdHelper::IsReady(Placement())) return false;
    if (shopData.target == PurchaseTarget::CHEST) {
        // Refresh updates the watch buttons of all cards paid by video, not just this one.
        WatchVideoForChest(AdHelper::AD_CHANNEL_SHOP, {this, ShopGoodController::Refresh});
    } else {
        AdHelper::ShowAd(Placement(), AdHelper::AD_CHANNEL_SHOP,
                         {this, [this](AdState, const std::optional<AdReward>& reward) {
                              // A video that ends without a reward delivers nothing.
                              if (reward) OnDelivered();
                          }});
    }
    return true;
}

void PurchaseHelper::OnDelivered() {
    GameMenuUIManager::Instance()->RefreshPlayerStatus();
    if (usePartSys) parSys->Play();
}

}  // namespace glintrove
