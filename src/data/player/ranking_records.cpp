/*
 * Pairs the world and weekly ranking records with their JSON keys. In a ranking, "progress" beside
 * "list" is the player's own value, while the "progress" inside a list entry belongs to that
 * entry's user.
 */
#include "data/player/ranking_records.h"

namespace glintrove {

MemberList UserGameRank::Members() {
    return {{"user_id", userId}, {"progress", progress}, {"update_ts", updateTs}};
}

MemberList UserGameRanks::Members() {
    return {{"rank", rank}, {"progress", progress}, {"list", list}};
}

MemberList UserGameRankWeekly::Members() {
    return {{"user_id", userId},
            {"progress", progress},
            {"update_ts", updateTs},
            {"character_id", characterId},
            {"name", name}};
}

MemberList UserGameRankWeeklys::Members() {
    return {
        {"rank", rank}, {"progress", progress}, {"reset_ts", resetTs}, {"character_id", characterId}, {"list", list}};
}

MemberList RankWeekly::Members() {
    return {{"type", type}, {"rank", rank}, {"progress", progress}};
}

}  // namespace glintrove
