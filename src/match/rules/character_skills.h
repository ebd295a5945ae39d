#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/random.h"

namespace glintrove {

/// One value for each of the levels 1 to 4 of a character or a collection.
template <class T>
using ByLevel = std::array<T, 4>;

/// Zero at any other level.
template <class T>
constexpr T AtLevel(const ByLevel<T>& values, int level) {
    return level >= 1 && level <= static_cast<int>(values.size()) ? values[static_cast<size_t>(level - 1)] : T{};
}

/// Whether something of this probability happens now.
bool Happens(float chance, Random& random);

/// The skills of a player's character, and the level that scales them.
struct CharacterSkills {
    std::vector<std::string> ids;
    int level = 0;

    bool Has(std::string_view id) const;

    /// The skill's value at this level, or zero for a character without the skill.
    template <class T>
    T Value(std::string_view id, const ByLevel<T>& values) const {
        return Has(id) ? AtLevel(values, level) : T{};
    }

    bool Triggers(std::string_view id, const ByLevel<float>& chances, Random& random) const {
        return Happens(Value(id, chances), random);
    }
};

/// The collection whose bonus lets some wrong taps cost nothing.
constexpr const char* FORGIVING_COLLECTION = "outfit_b";

namespace CharSkill {
constexpr const char* KEEP_HEART = "CharSkillA01";
constexpr const char* EXTRA_COINS = "CharSkillA03";
constexpr const char* FREE_CONTINUE = "CharSkillA04";
constexpr const char* EXTRA_HEARTS = "CharSkillA05";
constexpr const char* EXTRA_REWARD = "CharSkillA07";
constexpr const char* SCORE_BOOST = "CharSkillB01";
constexpr const char* HEAD_START = "CharSkillB02";
constexpr const char* QUICK_KNACK = "CharSkillB03";
constexpr const char* COOL_HEAD = "CharSkillB04";
constexpr const char* DRAIN = "CharSkillB05";
constexpr const char* DOUBLE_SCORE = "CharSkillB07";
constexpr const char* GREAT_DRAIN = "CharSkillC01";
constexpr const char* COMBO_BONUS = "CharSkillC02";
constexpr const char* GREAT_DOUBLE_SCORE = "CharSkillC04";
constexpr const char* GREAT_HEAD_START = "CharSkillC07";
}  // namespace CharSkill

}  // namespace glintrove
