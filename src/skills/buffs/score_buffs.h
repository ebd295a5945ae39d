#pragma once

#include "skills/base_skill_controller.h"
#include "skills/effect_multiplier.h"

namespace glintrove {

/// A buff that adds a modifier to the match's scoring for the whole match.
class ScoreBuffController : public BaseSkillController {
public:
    void ApplyPowerup(Callback<> onEnd) override;

protected:
    virtual EffectMultiplier MakeEffect() = 0;

    EffectMultiplier effect;
};

/// A wrong tap costs less.
class MinusScoreReductionController final : public ScoreBuffController {
public:
    int32_t minusScoreReduction = 25;

    void PowerupEnd() override;

private:
    EffectMultiplier MakeEffect() override { return {.wrongMinusValueReduction = minusScoreReduction}; }
};

/// A quick find earns more, and more again for the character that has a knack for it.
class QuickBonusScoreController final : public ScoreBuffController {
public:
    float baseExtraQuickBonus = 0.2F;

private:
    EffectMultiplier MakeEffect() override;
};

/// Each step of a combo earns more.
class ComboBonusScoreController final : public ScoreBuffController {
public:
    float extraComboBonus = 0.1F;

private:
    EffectMultiplier MakeEffect() override { return {.extraComboBonus = extraComboBonus}; }
};

}  // namespace glintrove
