/*
 * Pairs the fields of the match records with their JSON keys. The keys are written out apart from
 * the field names, so renaming a field leaves the format alone, while changing a key alters it.
 */
#include "data/match/match_records.h"

namespace glintrove {

MemberList GameStartUserGameInfo::Members() {
    return {{"user_id", userId}, {"character", character}, {"skill_list", skillList}, {"power_up_list", powerUpList}};
}

MemberList GameEndUserGameInfo::Members() {
    return {{"user_id", userId},         {"rank", rank},   {"score", score}, {"solve", solve},
            {"quick_solve", quickSolve}, {"combo", combo}, {"fault", fault}, {"average_solve_time", averageSolveTime}};
}

MemberList GameEventInfo::Members() {
    return {{"user_id", userId}, {"round", round},      {"round_time", roundTime},  {"type", type},
            {"score", score},    {"skill_id", skillId}, {"power_up_id", powerUpId}, {"power_up_hit", powerUpHit}};
}

// `reward` and `starReward` are records themselves, so their own members nest under these keys.
MemberList GameEndUserReward::Members() {
    return {{"user_id", userId},
            {"channel_score", channelScore},
            {"reward", reward},
            {"star_completed", starCompleted},
            {"star_reward", starReward}};
}

}  // namespace glintrove
