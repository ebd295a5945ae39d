#include "data/player/user_collections.h"

namespace glintrove {

MemberList UserCharacter::Members() {
    return {{"character_id", characterId}, {"level", level}};
}

MemberList UserCharacters::Members() {
    return {{"items", items}};
}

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

}  // namespace glintrove
