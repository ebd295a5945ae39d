/*
 * Turns an account into JSON text and back, by the member lists given to the macros below.
 */
#include "backend/api/rules/account.h"

#include <nlohmann/json.hpp>

namespace glintrove::backend {

// Each name is both the member and its key in the stored text: a renamed member no longer finds
// its old value, and one left off the list is neither written nor read. Maps keyed by numbers,
// such as `levelTimes`, are stored as arrays of pairs.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageResult, stars, bestRemainTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Today, day, counters, purchases, missionCounters, claimedMissions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Notices, levels, characters, skills, powerUps)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, name, gender, language, notificationToken, socialId,
                                                socialTokenHash, createTs, lastActiveTs, level, exp, coin, credit,
                                                levelTimes, refTs, stamina, chests, characterId, equippedSkills,
                                                powerUpSlots, characters, skills, items, powerUps, unlockedPowerUps,
                                                stages, tutorialStep, tutorialCompleteTs, channelScore, maxChannelScore,
                                                maxMatchScore, weeklyScores, findSeconds, counters, purchases,
                                                openedChests, claimedTiers, invitedFriends, claimedInvitations, today,
                                                notices)

std::string WriteAccount(const Account& account) {
    return Json(account).dump();
}

// Throws the library's exception on malformed text or a member of the wrong type.
Account ReadAccount(const std::string& text) {
    return Json::parse(text).get<Account>();
}

}  // namespace glintrove::backend
