/*
 * Makes the placeholder character, which starts with 1 experience, and works out a level from
 * experience on demand.
 */
#include "data/player/character.h"

#include "data/rules/formulas.h"

namespace glintrove {

Character Character::GetDefaultCharacter() {
    Character character;
    character.exp = 1;
    return character;
}

int32_t Character::GetLv() const {
    return LevelUtility::GetCharacterLevelByExp(exp);
}

}  // namespace glintrove
