#pragma once

#include <vector>

#include "screens/older-shop/shop_data.h"

namespace glintrove {

/// The goods of the older shop page, from the stored tables: gems, coins, chests, packages. A missing table gives none.
std::vector<ShopData> ListShopData();

/// Adds a card for each of them to the page, beside any that it has already.
void LoadShopData();

}  // namespace glintrove
