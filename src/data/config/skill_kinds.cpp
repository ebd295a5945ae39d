/*
 * Lists the target names by enum value, so a new target needs its name at the same position here.
 */
#include "data/config/skill_kinds.h"

namespace glintrove {

std::span<const std::string_view> EnumNames(SkillTarget) {
    // Static, so that the returned span stays valid after the call.
    static constexpr std::string_view NAMES[] = {"SELF",        "RANDOM_1",     "RANDOM_2",       "OTHERS",
                                                 "FIRST_PLACE", "SECOND_PLACE", "THIRD_PLACE",    "FOURTH_PLACE",
                                                 "ABOVE_1",     "ABOVE_2",      "ABOVE_RANDOM_1", "ABOVE_RANDOM_2",
                                                 "BELOW_1",     "BELOW_2",      "BELOW_RANDOM_1", "BELOW_RANDOM_2"};
    return NAMES;
}

}  // namespace glintrove
