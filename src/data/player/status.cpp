/*
 * Binds the player's profile and its chest counters to their JSON keys.
 */
#include "data/player/status.h"

namespace glintrove {

MemberList UserChest::Members() {
    return {{"key", key}, {"count", count}};
}

// `stamina` and `chest_count` are amounts as of `ref_ts`, so the three belong together: `User`
// adds the refill since that moment, and a newer amount with an older stamp would count the same
// refill twice. `chest_count` is a list of `UserChest` records, which bring their own keys.
MemberList Status::Members() {
    return {{"name", name},
            {"level", level},
            {"exp", exp},
            {"exp_to_level", expToLevel},
            {"stamina", stamina},
            {"gender", gender},
            {"coin", coin},
            {"credit", credit},
            {"country", country},
            {"language", language},
            {"character_id", characterId},
            {"skill_id_list", skillIdList},
            {"power_up_slot_count", powerUpSlotCount},
            {"chest_count", chestCount},
            {"invite_count", inviteCount},
            {"max_channel", maxChannel},
            {"max_channel_score", maxChannelScore},
            {"tutorial_step", tutorialStep},
            {"tutorial_completed", tutorialCompleted},
            {"tutorial_complete_ts", tutorialCompleteTs},
            {"max_stage_level_1", maxStageLevel1},
            {"max_stage_level_2", maxStageLevel2},
            {"last_active_ts", lastActiveTs},
            {"ref_ts", refTs},
            {"create_ts", createTs}};
}

}  // namespace glintrove
