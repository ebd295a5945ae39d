#pragma once

#include "core/json/record.h"

namespace glintrove {

/// A chest counter as it stood at the profile's `refTs`.
struct UserChest : Record {
    std::string key;
    double count = 0;

    MemberList Members() override;
};

/// The player's own profile. Time stamps are Unix seconds.
struct Status : Record {
    std::string name;
    int64_t level = 0;
    int64_t exp = 0;
    int64_t expToLevel = 0;
    /// As it stood at `refTs`; `User::Stamina` adds the refill since then.
    double stamina = 0;
    std::string gender;
    int64_t coin = 0;
    /// Gems.
    int64_t credit = 0;
    std::string country;
    std::string language;
    std::string characterId;
    std::vector<std::string> skillIdList;
    int64_t powerUpSlotCount = 0;
    std::vector<UserChest> chestCount;
    int64_t inviteCount = 0;
    std::string maxChannel;
    int64_t maxChannelScore = 0;
    /// A bit for each finished step.
    int64_t tutorialStep = 0;
    int64_t tutorialCompleted = 0;
    double tutorialCompleteTs = 0;
    std::string maxStageLevel1;
    std::string maxStageLevel2;
    double lastActiveTs = 0;
    double refTs = 0;
    double createTs = 0;

    MemberList Members() override;
};

}  // namespace glintrove
