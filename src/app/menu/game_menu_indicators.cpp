/*
 * Works out the lobby's "new" badges. Characters and shop items count as new until they are marked
 * as read, which is kept in the device's preferences; missions and achievements go by what is
 * still unclaimed in the stored records. Marking an item stores its flag and then recomputes every
 * badge, so callers need no refresh of their own.
 */
#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "data/player/progress_records.h"
#include "data/player/user_collections.h"
#include "data/stored_items.h"
#include "data/tables/data_shops.h"
#include "engine/assets/preferences.h"
#include "screens/shop/shop_goods.h"
#include "server/account/player_account_manager.h"

namespace glintrove {
namespace {

// The prefixes keep a character and a shop item with the same id apart: 7 becomes `char_7` or
// `shopitem_7`. They are part of the stored keys, so changing one makes items already read look
// new.
std::string CharacterItem(const std::string& characterId) {
    return "char_" + characterId;
}
std::string ShopItem(const std::string& shopItemId) {
    return "shopitem_" + shopItemId;
}

// The player's id is in the key, so accounts on one device have separate marks. For player 42 and
// `char_7` it is `ItemReadIndicator_42__char_7`.
std::string GetPrefKeyForLocalItemReadIndicator(const std::string& itemName) {
    return fmt::format("ItemReadIndicator_{}__{}", PlayerAccountManager::GetInstance()->PlayerID(), itemName);
}

bool IsItemReadOnLocal(const std::string& itemName) {
    return Shared<Preferences>().GetInt(GetPrefKeyForLocalItemReadIndicator(itemName)) == 1;
}

}  // namespace

bool GameMenuUIManager::IsCharRead(const std::string& characterId) {
    return IsItemReadOnLocal(CharacterItem(characterId));
}
bool GameMenuUIManager::IsShopItemRead(const std::string& shopItemId) {
    return IsItemReadOnLocal(ShopItem(shopItemId));
}
void GameMenuUIManager::MarkCharAsRead(const std::string& characterId) {
    MarkItemAsReadOnLocal(CharacterItem(characterId));
}
void GameMenuUIManager::MarkShopItemAsRead(const std::string& shopItemId) {
    MarkItemAsReadOnLocal(ShopItem(shopItemId));
}

void GameMenuUIManager::MarkItemAsReadOnLocal(const std::string& itemName) {
    // An item already read costs neither a write nor a pass over all the badges.
    if (IsItemReadOnLocal(itemName)) return;
    Shared<Preferences>().SetInt(GetPrefKeyForLocalItemReadIndicator(itemName), 1);
    UpdateNewItemIndicators();
}

void GameMenuUIManager::UpdateNewItemIndicators() {
    const auto characters = StoredOrEmpty<UserCharacters>(StoreKey::USER_CHARACTER);
    // `all_of` holds for an empty list, so without characters the badge stays off; a single unread
    // one lights it.
    newCharIndicator->SetActive(!std::ranges::all_of(characters->items, IsCharRead, &UserCharacter::characterId));
    const ShopRows rows = ListShopRows(AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST));
    newShopItemIndicator->SetActive(!std::ranges::all_of(rows, IsShopItemRead, &DataShopItem::id));
    newMissionIndicator->SetActive(StoredOrEmpty<UserMissons>(StoreKey::USER_MISSION)->HasUnclaimed());
    newAchievementIndicator->SetActive(StoredOrEmpty<UserAchievements>(StoreKey::USER_ACHIEVEMENT)->HasUnclaimed());
    // Has to come last, since it reads the state the four badges were just given.
    newTopIndicator->SetActive(newCharIndicator->IsActiveSelf() || newShopItemIndicator->IsActiveSelf() ||
                               newMissionIndicator->IsActiveSelf() || newAchievementIndicator->IsActiveSelf());
}

}  // namespace glintrove
