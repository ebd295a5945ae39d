#pragma once

#include <cstdint>

namespace glintrove {

/// What power-ups add to the scoring constants. All zero means no change.
struct EffectMultiplier {
    float extraComboBonus = 0;
    int32_t wrongMinusValueReduction = 0;
    float extraQuickBonus = 0;
    int32_t extraPerfectBonus = 0;
    float extraScoreMultiplier = 0;

    void AddEffectMultiplier(const EffectMultiplier& other);
    void RemoveEffectMultiplier(const EffectMultiplier& other);
};

}  // namespace glintrove
