#pragma once

#include <memory>

#include "data/rules/prerequisite.h"
#include "data/rules/requirement.h"

namespace glintrove {

struct DataCharacter : Record {
    std::string id;
    std::string assetKey;
    std::string name;
    std::string preference;
    Prerequisite prerequisite;
    std::string rarity;
    /// The collection: "original", "outfit_a" or "outfit_b".
    std::string group;
    std::string shardItemId;

    MemberList Members() override;
};

struct DataCharacters : Record {
    std::vector<DataCharacter> items;

    static std::shared_ptr<const DataCharacter> Find(std::string_view id);

    MemberList Members() override;
};

/// What it costs a character of this rarity to reach `level`: the first item is the shards.
struct DataCharacterLevel : Record {
    std::string rarity;
    int64_t level = 0;
    Requirement upgradeRequirement;

    MemberList Members() override;
};

struct DataCharacterLevels : Record {
    std::vector<DataCharacterLevel> items;

    MemberList Members() override;
};

struct DataCharacterSkillDescription : Record {
    int64_t level = 0;
    /// A text key.
    std::string text;

    MemberList Members() override;
};

/// The skill that belongs to one character.
struct DataCharacterSkill : Record {
    std::string id;
    std::string characterId;
    std::string assetKey;
    std::vector<DataCharacterSkillDescription> description;
    std::string effect;
    /// The text key of the skill's name.
    std::string effectText;

    /// The text key that describes the skill at a character level; empty when there is none.
    std::string DescriptionAt(int64_t level) const;

    MemberList Members() override;
};

struct DataCharacterSkills : Record {
    std::vector<DataCharacterSkill> items;

    static std::shared_ptr<const DataCharacterSkill> Find(std::string_view id);
    static std::shared_ptr<const DataCharacterSkill> FindForCharacter(std::string_view characterId);

    MemberList Members() override;
};

}  // namespace glintrove
