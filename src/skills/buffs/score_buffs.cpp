/*
 * Hooks score buffs into the match. The shared start asks the subclass for its modifier, keeps it
 * in effect and adds it to the match's total, so that a later removal can take off exactly what
 * was added.
 */
#include "skills/buffs/score_buffs.h"

#include "match/game_manager.h"
#include "match/hud/match_hud.h"
#include "match/hud/match_popups.h"
#include "match/rules/character_skills.h"

namespace glintrove {

void ScoreBuffController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    unlimitedDuration = true;
    effect = MakeEffect();
    GameManager::Instance()->AddEffectMultiplier(effect);
}

void MinusScoreReductionController::PowerupEnd() {
    // The exchange leaves an all-zero modifier behind, so ending twice subtracts nothing the
    // second time.
    GameManager::Instance()->RemoveEffectMultiplier(std::exchange(effect, {}));
    BaseSkillController::PowerupEnd();
}

EffectMultiplier QuickBonusScoreController::MakeEffect() {
    constexpr ByLevel<float> KNACK_BONUS = {0.1F, 0.15F, 0.2F, 0.3F};
    const GameManager& match = *GameManager::Instance();
    const CharacterSkills skills = match.SkillsOf(match.selfPlayerID);
    if (skills.Has(CharSkill::QUICK_KNACK))
        match.popups->ShowSkillTag(CharSkill::QUICK_KNACK, match.hud->players[0]->TagPosition());
    // The knack comes on top of the base: where it is worth 0.1, the default base of 0.2 makes
    // 0.3.
    return {.extraQuickBonus = skills.Value(CharSkill::QUICK_KNACK, KNACK_BONUS) + baseExtraQuickBonus};
}

}  // namespace glintrove
