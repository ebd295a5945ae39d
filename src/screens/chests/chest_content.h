/*
 * Carries the coins, gems and items of a Reward together with the type of chest they came from.
 * The Generate functions all go through the one constructor and differ only in the type they pass.
 */
#pragma once

#include <vector>

#include "data/rules/reward.h"
#include "screens/chests/chest_type.h"

namespace glintrove {

/// What a chest gave, as the older chest page reveals it.
struct ChestContent {
    CHEST_TYPE type = CHEST_TYPE::FREE;
    int32_t coins = 0;
    int32_t gems = 0;
    std::vector<ItemCount> items;

    ChestContent() = default;
    // Copies the item list, so the content does not depend on the Reward afterwards. The coin and
    // credit amounts are narrowed to 32 bits, and the Reward's powerUp list is not taken over.
    explicit ChestContent(const Reward& reward, CHEST_TYPE type = CHEST_TYPE::FREE)
        : type(type),
          coins(static_cast<int32_t>(reward.coin)),
          gems(static_cast<int32_t>(reward.credit)),
          items(reward.item) {}

    static ChestContent GenerateFreeChest(const Reward& reward) { return ChestContent(reward, CHEST_TYPE::FREE); }
    static ChestContent GenerateNormalChest(const Reward& reward) { return ChestContent(reward, CHEST_TYPE::NORMAL); }
    static ChestContent GenerateRareChest(const Reward& reward) { return ChestContent(reward, CHEST_TYPE::RARE); }
    static ChestContent GeneratePreciousChest(const Reward& reward) {
        return ChestContent(reward, CHEST_TYPE::PRECIOUS);
    }
    static ChestContent GenerateADChest(const Reward& reward) { return ChestContent(reward, CHEST_TYPE::AD); }
    static ChestContent GenerateGoldenChest(const Reward& reward) { return ChestContent(reward, CHEST_TYPE::GOLDEN); }
};

}  // namespace glintrove
