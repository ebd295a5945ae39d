#pragma once

#include "data/config/skill_kinds.h"
#include "match/rules/character_skills.h"
#include "match/rules/seats.h"

namespace glintrove {

/// The seats that a cast hits. A random draw may fall on a placeholder, and then hits nobody.
PerSeat<bool> ChooseTargets(SkillTarget target, int ownSeat, const PerSeat<int>& places,
                            const PerSeat<bool>& placeholders, Random& random);

/// The character skills that refill a power-up whose last use has just gone; as a rule there are none.
std::vector<std::string> DrawRefills(std::string_view powerupId, const CharacterSkills& skills, bool isSolo,
                                     Random& random);

/// Whether the character shrugs off an increased cool-down this time.
bool KeepsCommonCooldown(const CharacterSkills& skills, Random& random);

}  // namespace glintrove
