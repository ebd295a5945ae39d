/*
 * Pays players for what they have reached: each method adds up one `Reward` over all that it
 * claims, and `PayOut` grants it and puts it in the reply. Claims are marked one by one while the
 * sum grows, so an id listed twice in a call meets the mark of its first time.
 */
#include "backend/api/methods/methods.h"
#include "backend/api/rankings.h"
#include "backend/api/rules/calendar.h"

namespace glintrove::backend {
namespace {

void PayOut(Call& call, const Reward& reward) {
    call.Caller().Grant(reward);
    call.response["reward"] = reward;
}

Reward RankReward(const Tables& tables, int64_t week, const Standing& standing) {
    if (standing.value <= 0) return {};
    // The first row that reaches down to the rank wins, so rows must run from the best ranks to
    // the worst. With lowest ranks 1, 10 and 100, rank 7 takes the second row, and rank 101 gets
    // nothing.
    for (const RankRewardRow& row : tables.rankRewards) {
        if (standing.rank > row.lowestRank) continue;
        Reward reward = row.reward;
        return reward += {.items = {{tables.CharacterOfWeek(week).shardItem, row.shards}}};
    }
    return {};
}

}  // namespace

void AchievementClaim(Call& call) {
    Account& account = call.Caller().account;
    Reward total;
    for (const std::string& id : call.arguments.Ids("achievement_id_list")) {
        const GoalRow& achievement = GetRow(call.tables.achievements, id);
        // The number of tiers claimed is also the index of the next. With 1 of 3 claimed, `next`
        // is 1, the second tier, and 2 is stored.
        const int64_t next = account.claimedTiers[id]++;
        Require(next < std::ssize(achievement.tiers), ALREADY_CLAIMED);
        Require(CountOf(account.counters, achievement.counter) >= achievement.tiers[next].step, NOT_READY);
        total += achievement.tiers[next].reward;
    }
    PayOut(call, total);
}

void MissionClaim(Call& call) {
    Today& today = call.Caller().account.today;
    Reward total;
    for (const std::string& id : call.arguments.Ids("mission_id_list")) {
        const GoalRow& mission = GetRow(call.tables.missions, id);
        Require(today.claimedMissions.insert(id).second, ALREADY_CLAIMED);
        Require(CountOf(today.missionCounters, mission.counter) >= mission.tiers.front().step, NOT_READY);
        total += mission.tiers.front().reward;
    }
    PayOut(call, total);
}

void InvitationClaim(Call& call) {
    Player& player = call.Caller();
    Reward total;
    for (const InvitationRow& row : call.tables.invitations) {
        // The prerequisite is tested first, since an insertion marks the invitation as claimed
        // even if it is not met yet.
        if (player.Meets(row.prerequisite) && player.account.claimedInvitations.insert(row.id).second)
            total += row.reward;
    }
    PayOut(call, total);
}

void GameRankWeeklyReward(Call& call) {
    Account& account = call.Caller().account;
    Reward total;
    // The current week still runs and is left in place. Extracting a past week removes it, so it
    // is paid once.
    while (!account.weeklyScores.empty() && account.weeklyScores.begin()->first < GameWeek(call.now)) {
        const int64_t week = account.weeklyScores.extract(account.weeklyScores.begin()).key();
        total += RankReward(call.tables, week, call.database.StandingOf(WeeklyBoard(week), account.id));
    }
    PayOut(call, total);
}

}  // namespace glintrove::backend
