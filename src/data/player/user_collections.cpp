/*
 * Binds the player's collections to their JSON keys and finds single entries in them. Each `Find`
 * names the store key of its collection and the id field to compare, then leaves the search to
 * `FindStored`. The store key and the collection type must match, as the pair decides which record
 * is searched.
 */
#include "data/player/user_collections.h"

#include "data/stored_items.h"

namespace glintrove {

MemberList UserCharacter::Members() {
    return {{"character_id", characterId}, {"level", level}};
}

MemberList UserCharacters::Members() {
    return {{"items", items}};
}

// The next upgrade's cost and reward travel with the skill itself, so no level table is needed to
// show them.
MemberList UserSkill::Members() {
    return {{"skill_id", skillId},
            {"level", level},
            {"upgrade_requirement", upgradeRequirement},
            {"upgrade_reward", upgradeReward}};
}

MemberList UserSkills::Members() {
    return {{"items", items}};
}

MemberList UserPowerUp::Members() {
    return {{"power_up_id", powerUpId}, {"qty", qty}};
}

MemberList UserPowerUps::Members() {
    return {{"items", items}};
}

MemberList UserStage::Members() {
    return {{"stage_id", stageId}, {"star", star}, {"star_reward", starReward}, {"best_remain_time", bestRemainTime}};
}

MemberList UserStages::Members() {
    return {{"items", items}};
}

std::shared_ptr<const UserCharacter> UserCharacters::Find(std::string_view characterId) {
    return FindStored<UserCharacters>(StoreKey::USER_CHARACTER, &UserCharacter::characterId, characterId);
}

// Turns the null of a character that is not owned into 0, so callers need no check of their own.
int32_t UserCharacters::LevelOf(std::string_view characterId) {
    const auto owned = Find(characterId);
    return owned ? owned->level : 0;
}

std::shared_ptr<const UserSkill> UserSkills::Find(std::string_view skillId) {
    return FindStored<UserSkills>(StoreKey::USER_SKILL, &UserSkill::skillId, skillId);
}

std::shared_ptr<const UserPowerUp> UserPowerUps::Find(std::string_view powerUpId) {
    return FindStored<UserPowerUps>(StoreKey::USER_POWER_UP, &UserPowerUp::powerUpId, powerUpId);
}

std::shared_ptr<const UserStage> UserStages::Find(std::string_view stageId) {
    return FindStored<UserStages>(StoreKey::USER_STAGE, &UserStage::stageId, stageId);
}

}  // namespace glintrove
