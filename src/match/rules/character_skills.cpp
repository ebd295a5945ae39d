/*
 * Draws chances and looks up skill ids for the templates of CharacterSkills.
 */
#include "match/rules/character_skills.h"

#include <algorithm>

namespace glintrove {

bool Happens(float chance, Random& random) {
    // A draw of exactly 0 would otherwise pass at zero chance.
    return chance > 0 && random.Value() <= chance;
}

bool CharacterSkills::Has(std::string_view id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace glintrove
