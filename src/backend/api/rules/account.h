#pragma once

#include <array>
#include <map>
#include <set>

#include "backend/api/rules/goods.h"

namespace glintrove::backend {

/// Numbers by id; an id that is missing stands at 0.
using Counts = std::map<std::string, int64_t>;

inline int64_t CountOf(const Counts& counts, const std::string& id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

/// What the server counts of a player's doings. A mission or an achievement names one as its "group".
namespace counter {
inline constexpr const char* MATCHES = "matches";
inline constexpr const char* VERSUS_MATCHES = "versus_matches";
inline constexpr const char* WINS = "wins";
inline constexpr const char* LOSSES = "losses";
inline constexpr const char* SCORE = "score";
inline constexpr const char* STAGE_CLEARS = "stage_clears";
inline constexpr const char* STARS = "stars";
inline constexpr const char* FINDS = "finds";
inline constexpr const char* QUICK_FINDS = "quick_finds";
inline constexpr const char* FAULTS = "faults";
inline constexpr const char* POWER_UPS = "power_ups";
inline constexpr const char* CHESTS = "chests";
inline constexpr const char* CHARACTERS = "characters";
inline constexpr const char* UPGRADES = "upgrades";
inline constexpr const char* LEVELS = "levels";
inline constexpr std::array ALL = {MATCHES,      VERSUS_MATCHES, WINS,       LOSSES,      SCORE,
                                   STAGE_CLEARS, STARS,          FINDS,      QUICK_FINDS, FAULTS,
                                   POWER_UPS,    CHESTS,         CHARACTERS, UPGRADES,    LEVELS};
}  // namespace counter

inline constexpr int64_t ALL_TUTORIAL_STEPS = 1023;

struct StageResult {
    int64_t stars = 0;
    double bestRemainTime = 0;
};

/// What starts afresh with each game day.
struct Today {
    int64_t day = 0;
    Counts counters;
    Counts purchases;
    /// Apart from `counters`, because a player can buy a fresh set of missions.
    Counts missionCounters;
    std::set<std::string> claimedMissions;
};

/// News that waits for the player's next call: an opponent's call can cause it.
struct Notices {
    std::vector<int64_t> levels;
    std::vector<std::string> characters, skills, powerUps;
};

/// Everything that the server keeps about one player.
struct Account {
    int64_t id = 0;
    std::string name, gender, language, notificationToken;
    std::string socialId, socialTokenHash;
    double createTs = 0, lastActiveTs = 0;

    int64_t level = 1, exp = 0, coin = 0, credit = 0;
    /// When each level was reached.
    std::map<int64_t, double> levelTimes;

    /// The time at which `stamina` and `chests` had these values.
    double refTs = 0;
    double stamina = 0;
    std::map<std::string, double> chests;

    std::string characterId;
    std::vector<std::string> equippedSkills;
    int64_t powerUpSlots = 0;
    /// Levels by id. A character at level 0 is within reach but not unlocked yet.
    Counts characters, skills;
    Counts items, powerUps;
    std::set<std::string> unlockedPowerUps;
    std::map<std::string, StageResult> stages;

    int64_t tutorialStep = 1;
    double tutorialCompleteTs = 0;

    int64_t channelScore = 0, maxChannelScore = 0, maxMatchScore = 0;
    /// The league score won in each week whose ranking has not paid out yet.
    std::map<int64_t, int64_t> weeklyScores;
    double findSeconds = 0;

    Counts counters, purchases, openedChests;
    /// How many tiers of each achievement have been claimed.
    Counts claimedTiers;
    std::set<std::string> invitedFriends, claimedInvitations;
    Today today;
    Notices notices;

    bool IsTutorialCompleted() const { return tutorialCompleteTs > 0; }
    int64_t WeeklyScore(int64_t week) const { return weeklyScores.contains(week) ? weeklyScores.at(week) : 0; }
};

/// The stored form. Members that it lacks read as their defaults, so an older database stays valid.
std::string WriteAccount(const Account& account);
Account ReadAccount(const std::string& text);

}  // namespace glintrove::backend
