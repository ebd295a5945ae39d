#pragma once

#include <string>

#include "core/date_time_helper.h"
#include "data/rules/shop_targets.h"
#include "screens/chests/chest_type.h"

namespace glintrove {

/// One good of the older shop page.
struct ShopData {
    enum class Background { NONE, GEM, COIN, CHARACTER, CHEST, PACKAGE };

    PurchaseTarget target = PurchaseTarget::COINS;
    int32_t targetAmount = 0;
    bool owned = false;
    ConsumeTarget consume = ConsumeTarget::COINS;
    int32_t consumeAmount = 0;
    CHEST_TYPE chestType = CHEST_TYPE::FREE;
    bool show = true;
    std::string goodName;
    std::string spriteName;
    std::string specialTitle;
    bool timeLimited = false;
    DateTime timeLimit = std::chrono::sys_days(std::chrono::year(2017) / 1 / 1);
    std::string priceText;
    Background bg = Background::NONE;
    /// The key that the server knows it by.
    std::string productID;
};

}  // namespace glintrove
