#pragma once

#include "core/json/record.h"

namespace glintrove {

struct UserGameRank : Record {
    int64_t userId = 0;
    float progress = 0;
    int64_t updateTs = 0;

    MemberList Members() override;
};

/// The world ranking of one statistic, with the player's own place and value.
struct UserGameRanks : Record {
    int32_t rank = 0;
    float progress = 0;
    std::vector<UserGameRank> list;

    MemberList Members() override;
};

struct UserGameRankWeekly : Record {
    int64_t userId = 0;
    float progress = 0;
    int64_t updateTs = 0;
    std::string characterId;
    std::string name;

    MemberList Members() override;
};

/// This week's ranking, with the player's own place (0 when unranked) and score.
struct UserGameRankWeeklys : Record {
    int32_t rank = 0;
    float progress = 0;
    int64_t resetTs = 0;
    /// The character that this week's winners earn.
    std::string characterId;
    std::vector<UserGameRankWeekly> list;

    MemberList Members() override;
};

/// One line of the player's weekly standing, before or after a match.
struct RankWeekly : Record {
    std::string type;
    int32_t rank = 0;
    float progress = 0;

    MemberList Members() override;
};

}  // namespace glintrove
