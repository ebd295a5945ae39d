/*
 * Decides whether the player meets the conditions of an offer and how long its time windows still
 * run. `IsMet` loads the stored status once, then goes through small helper checks that read
 * further stored records, and stops at the first that fails. `SecondsLeft` serves both public
 * methods, so a window that has closed or not yet opened also makes the offer unmet. Nothing here
 * changes a record.
 */
#include "data/rules/prerequisite.h"

#include <algorithm>

#include "core/date_time_helper.h"
#include "data/player/progress_records.h"
#include "data/player/social_records.h"
#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/stored_items.h"
#include "data/tables/data_channels.h"
#include "server/account/player_account_manager.h"

namespace glintrove {

namespace {

// With a limit of 3, counts 0 to 2 leave a purchase and 3 does not; a limit of 0 never runs out.
bool IsUsedUp(int64_t limit, int64_t count) {
    return limit > 0 && count >= limit;
}

bool HasPurchasesLeft(const Prerequisite& rule) {
    return !IsUsedUp(rule.tradeLimitOverall, rule.tradeCountOverall) &&
           !IsUsedUp(rule.tradeLimitDaily, rule.tradeCountDaily) &&
           !IsUsedUp(rule.iapLimitOverall, rule.iapCountOverall) && !IsUsedUp(rule.iapLimitDaily, rule.iapCountDaily);
}

bool FitsProfile(const Prerequisite& rule, const Status& status) {
    if (!rule.gender.empty() && rule.gender != status.gender) return false;
    if (rule.level > 0 && status.level < rule.level) return false;
    // An exact match, unlike the minimum for `level`: a rule of 1 passes only a status of 1.
    return rule.tutorialCompleted <= 0 || status.tutorialCompleted == rule.tutorialCompleted;
}

bool HasReachedChannel(int64_t position) {
    // A position of 0 or less passes without a lookup, so even a player whose channel is not in
    // the table gets through. Such a player has index -1 and fails for position 1 and up.
    return position <= 0 ||
           DataChannel::GetChannelIndexForChannel(*StoredOrEmpty<UserChannel>(StoreKey::USER_CHANNEL)) >= position;
}

bool HasPlayedEnough(const Prerequisite& rule) {
    if (rule.gameLoseDaily <= 0 && rule.winner <= 0) return true;
    const auto stat =
        StoredOrEmpty<UserGameStat>(StoreKey::UserGameStat(PlayerAccountManager::GetInstance()->PlayerID()));
    // When only one of the two thresholds is set, the other is 0 or less and any count from 0 up
    // satisfies it.
    return stat->todayLose >= rule.gameLoseDaily && stat->winner >= rule.winner;
}

template <class Collection>
bool OwnsAtLeast(const char* key, int64_t count) {
    // `std::ssize` gives a signed size, so the comparison with `count` mixes no signed and
    // unsigned values.
    return count <= 0 || std::ssize(StoredOrEmpty<Collection>(key)->items) >= count;
}

bool HasPlayedStages(const std::vector<std::string>& stageIds) {
    // While no stage collection is stored the condition passes, whatever the list names; after
    // that each id has to be found in it.
    if (stageIds.empty() || !Stored<UserStages>(StoreKey::USER_STAGE)) return true;
    return std::ranges::all_of(stageIds, [](const std::string& id) { return UserStages::Find(id) != nullptr; });
}

// Starts from `UNLIMITED_TIME` and keeps the smallest remainder. A window of 3600 seconds opened
// 600 seconds ago leaves 3000; a second one with 500 left brings the result to 500.
double SecondsLeft(const Prerequisite& rule, const Status& status) {
    constexpr double NOT_OPENED = -1;
    const auto now = static_cast<double>(DateTimeHelper::GetCurrentTimeStamp(true));
    double left = Prerequisite::UNLIMITED_TIME;
    const auto narrow = [&](int64_t window, double openedAt) {
        left = std::min(left, static_cast<double>(window) - (now - openedAt));
    };

    if (rule.sinceRegister > 0) narrow(rule.sinceRegister, status.createTs);
    for (const PrerequisiteUserLevelUpEntry& window : rule.sinceLevelUp) {
        if (const auto levelUp = FindStored<UserLevelHistory>(StoreKey::USER_LEVEL_HISTORY,
                                                              &UserLevelHistoryEntry::level, window.level)) {
            narrow(window.time, levelUp->createTs);
        } else {
            // May replace a remainder that was already lower, but the sign stays negative, because
            // `narrow` can only reduce the value afterwards. The same holds for the tutorial
            // below, where `narrow` still runs after the assignment.
            left = NOT_OPENED;
        }
    }
    if (rule.sinceTutorialCompleted > 0) {
        if (status.tutorialCompleted == 0) left = NOT_OPENED;
        narrow(rule.sinceTutorialCompleted, status.tutorialCompleteTs);
    }
    return left;
}

}  // namespace

MemberList PrerequisiteUserLevelUpEntry::Members() {
    return {{"level", level}, {"time", time}};
}

MemberList Prerequisite::Members() {
    return {{"gender", gender},
            {"level", level},
            {"user_bind", userBind},
            {"channel", channel},
            {"winner", winner},
            {"character_count", characterCount},
            {"power_up_count", powerUpCount},
            {"since_register", sinceRegister},
            {"since_level_up", sinceLevelUp},
            {"since_tutorial_completed", sinceTutorialCompleted},
            {"tutorial_completed", tutorialCompleted},
            {"trade_limit_overall", tradeLimitOverall},
            {"trade_count_overall", tradeCountOverall},
            {"trade_limit_daily", tradeLimitDaily},
            {"trade_count_daily", tradeCountDaily},
            {"iap_limit_overall", iapLimitOverall},
            {"iap_count_overall", iapCountOverall},
            {"iap_limit_daily", iapLimitDaily},
            {"iap_count_daily", iapCountDaily},
            {"game_lose_daily", gameLoseDaily},
            {"use_banner_id", useBannerId},
            {"user_invite", userInvite},
            {"stage", stage},
            {"remain_time", remainTime}};
}

bool Prerequisite::IsMet() const {
    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    // A remainder of exactly 0 still counts as open.
    return FitsProfile(*this, *status) && HasReachedChannel(channel) && HasPurchasesLeft(*this) &&
           HasPlayedEnough(*this) && OwnsAtLeast<UserCharacters>(StoreKey::USER_CHARACTER, characterCount) &&
           OwnsAtLeast<UserPowerUps>(StoreKey::USER_POWER_UP, powerUpCount) && SecondsLeft(*this, *status) >= 0 &&
           HasPlayedStages(stage);
}

int64_t Prerequisite::GetTimeLeftInSeconds() const {
    const double left = SecondsLeft(*this, *StoredOrEmpty<Status>(StoreKey::STATUS));
    // The lower bound, with `UNLIMITED_TIME` as the upper one, keeps the result within the range
    // of 32 bits.
    return static_cast<int64_t>(std::max<double>(left, INT32_MIN));
}

}  // namespace glintrove
