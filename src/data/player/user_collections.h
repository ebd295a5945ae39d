/*
 * Describes what the player owns or has played: characters, skills, power-ups and solo stages.
 * Each kind has an entry record and a collection record whose `items` hold the entries. The static
 * `Find` functions search the stored collection, not the object at hand, and give a read-only
 * entry.
 */
#pragma once

#include <memory>

#include "data/rules/requirement.h"
#include "data/rules/reward.h"

namespace glintrove {

/// An owned character.
struct UserCharacter : Record {
    std::string characterId;
    int32_t level = 0;

    MemberList Members() override;
};

struct UserCharacters : Record {
    std::vector<UserCharacter> items;

    static std::shared_ptr<const UserCharacter> Find(std::string_view characterId);
    /// 0 for a character the player does not own.
    static int32_t LevelOf(std::string_view characterId);

    MemberList Members() override;
};

/// An owned skill and its next upgrade.
struct UserSkill : Record {
    std::string skillId;
    int64_t level = 0;
    Requirement upgradeRequirement;
    Reward upgradeReward;

    // A requirement without an item means that there is no further upgrade. A default `UserSkill`
    // has none either.
    bool HasUpgrade() const { return !upgradeRequirement.item.empty(); }

    MemberList Members() override;
};

struct UserSkills : Record {
    std::vector<UserSkill> items;

    static std::shared_ptr<const UserSkill> Find(std::string_view skillId);

    MemberList Members() override;
};

struct UserPowerUp : Record {
    std::string powerUpId;
    int64_t qty = 0;

    MemberList Members() override;
};

struct UserPowerUps : Record {
    std::vector<UserPowerUp> items;

    static std::shared_ptr<const UserPowerUp> Find(std::string_view powerUpId);

    MemberList Members() override;
};

/// A solo stage the player has played.
struct UserStage : Record {
    std::string stageId;
    /// A bit for each star earned.
    int32_t star = 0;
    Rewards starReward;
    double bestRemainTime = 0;

    // True only when every bit of `mask` is set: with `star` 3 (bits 0 and 1), mask 2 passes and
    // mask 6 fails. Mask 0 passes for any stage.
    bool CompletedStar(int32_t mask) const { return (star & mask) == mask; }

    MemberList Members() override;
};

struct UserStages : Record {
    std::vector<UserStage> items;

    static std::shared_ptr<const UserStage> Find(std::string_view stageId);

    MemberList Members() override;
};

}  // namespace glintrove
