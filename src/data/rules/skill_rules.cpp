/*
 * Holds two independent skill rules: rearranging the equipped list, and pricing leftover shards
 * from the stored settings, skills and item counts.
 */
#include "data/rules/skill_rules.h"

#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/rules/shard_sale.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_skills.h"
#include "data/tables/settings.h"

namespace glintrove {

std::vector<std::string> WithSkillInSlot(std::vector<std::string> equipped, size_t slot, const std::string& skillId) {
    // Makes sure that the slot exists before it is written.
    equipped.resize(std::max(equipped.size(), slot + 1));
    // Clears the old place before the new one is filled, or the skill would be listed twice.
    // Putting c into slot 0 of a, b, c gives c, b.
    std::ranges::replace(equipped, skillId, std::string());
    equipped[slot] = skillId;
    std::erase(equipped, "");
    return equipped;
}

int32_t ExcessSkillShardCoins() {
    const auto settings = StoredOrEmpty<Settings>(StoreKey::SETTING);
    const auto skills = StoredOrEmpty<UserSkills>(StoreKey::USER_SKILL);
    int32_t coins = 0;
    for (const UserSkill& owned : skills->items) {
        const auto skill = DataSkills::GetItemWithID(owned.skillId);
        if (!skill || owned.HasUpgrade()) continue;
        const auto* price =
            FindItem(settings->skillShardTransferReward, &SkillShardTransferReward::rarity, skill->rarity);
        // The running total goes through the capped sum at each step, so it cannot overflow. A
        // rarity without a price adds nothing.
        if (price) coins = AddShardSale(coins, UserItems::GetItemCount(skill->shardItemId), price->reward.coin);
    }
    return coins;
}

}  // namespace glintrove
