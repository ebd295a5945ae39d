#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace glintrove {

/// Whom a power-up or skill hits. "Above" and "below" go by the standings.
enum class SkillTarget : int32_t {
    SELF,
    RANDOM_1,
    RANDOM_2,
    OTHERS,
    FIRST_PLACE,
    SECOND_PLACE,
    THIRD_PLACE,
    FOURTH_PLACE,
    ABOVE_1,
    ABOVE_2,
    ABOVE_RANDOM_1,
    ABOVE_RANDOM_2,
    BELOW_1,
    BELOW_2,
    BELOW_RANDOM_1,
    BELOW_RANDOM_2,
};

/// The names by which the configuration writes the targets, in order of value.
std::span<const std::string_view> EnumNames(SkillTarget);

enum class SkillRarity : int32_t { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 4 };

}  // namespace glintrove
