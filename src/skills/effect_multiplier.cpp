/*
 * Sums scoring modifiers field by field, so that several buffs can share one total.
 */
#include "skills/effect_multiplier.h"

namespace glintrove {

void EffectMultiplier::AddEffectMultiplier(const EffectMultiplier& other) {
    extraComboBonus += other.extraComboBonus;
    wrongMinusValueReduction += other.wrongMinusValueReduction;
    extraQuickBonus += other.extraQuickBonus;
    extraPerfectBonus += other.extraPerfectBonus;
    extraScoreMultiplier += other.extraScoreMultiplier;
}

void EffectMultiplier::RemoveEffectMultiplier(const EffectMultiplier& other) {
    // The values are matched by position, so they must follow the order of the struct's fields.
    // Removing a reduction of 25 adds -25.
    AddEffectMultiplier({-other.extraComboBonus, -other.wrongMinusValueReduction, -other.extraQuickBonus,
                         -other.extraPerfectBonus, -other.extraScoreMultiplier});
}

}  // namespace glintrove
