/*
 * Declares the skill table, whose rows are keyed by `id`, and a separate table of upgrade
 * requirements.
 */
#pragma once

#include <memory>

#include "data/keyed_record.h"
#include "data/rules/requirement.h"

namespace glintrove {

struct DataSkill : Record {
    std::string id;
    std::string assetKey;
    std::string name;
    /// The stem of the text keys: "_level_" and the level follow.
    std::string description;
    std::string rarity;
    std::string effect;
    std::string shardItemId;

    MemberList Members() override;
};

struct DataSkills : KeyedRecord<DataSkill, &DataSkill::id> {
    static std::shared_ptr<const DataSkill> GetItemWithID(const std::string& id);
    static std::shared_ptr<const DataSkill> GetSkillWithShardItem(std::string_view itemId);

    MemberList Members() override;
};

// A row names no skill, just a rarity and a level, so skills of the same rarity share their
// upgrade requirements.
struct DataSkillLevel : Record {
    std::string rarity;
    int64_t level = 0;
    Requirement upgradeRequirement;

    MemberList Members() override;
};

struct DataSkillLevels : Record {
    std::vector<DataSkillLevel> items;

    MemberList Members() override;
};

}  // namespace glintrove
