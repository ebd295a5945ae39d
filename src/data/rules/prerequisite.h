#pragma once

#include "core/json/record.h"

namespace glintrove {

/// A window of `time` seconds that opens when the player reaches `level`.
struct PrerequisiteUserLevelUpEntry : Record {
    int64_t level = 0;
    int64_t time = 0;

    MemberList Members() override;
};

/// The conditions under which something is offered. A number of 0 or less and an empty text or list ask nothing.
struct Prerequisite : Record {
    std::string gender;
    int64_t level = 0;
    int64_t userBind = 0;
    /// The least position in the channel table, from 0.
    int64_t channel = 0;
    int64_t winner = 0;
    int64_t characterCount = 0;
    int64_t powerUpCount = 0;
    /// Like the next two, a window in seconds.
    int64_t sinceRegister = 0;
    std::vector<PrerequisiteUserLevelUpEntry> sinceLevelUp;
    int64_t sinceTutorialCompleted = 0;
    int64_t tutorialCompleted = 0;
    /// Each purchase limit comes with the player's count so far, filled in by the server.
    int64_t tradeLimitOverall = 0;
    int64_t tradeCountOverall = 0;
    int64_t tradeLimitDaily = 0;
    int64_t tradeCountDaily = 0;
    int64_t iapLimitOverall = 0;
    int64_t iapCountOverall = 0;
    int64_t iapLimitDaily = 0;
    int64_t iapCountDaily = 0;
    int64_t gameLoseDaily = 0;
    /// No condition: the pop-up banner that stands for the product.
    std::string useBannerId;
    /// No condition: the invitations that an invitation reward shows as its target.
    int64_t userInvite = 0;
    std::vector<std::string> stage;
    /// No condition: the seconds that a star goal's description shows.
    int32_t remainTime = 0;

    /// What `GetTimeLeftInSeconds` gives when there is no window.
    static constexpr int64_t UNLIMITED_TIME = 1'000'000'000;

    /// Tests the player's stored records; one that is not stored counts as empty.
    bool IsMet() const;
    /// Seconds until the first window closes; negative once one has closed or while one has not opened.
    int64_t GetTimeLeftInSeconds() const;

    MemberList Members() override;
};

}  // namespace glintrove
