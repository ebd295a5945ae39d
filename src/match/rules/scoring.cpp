/*
 * Computes what a find, a wrong tap and a character's skills are worth, and ranks the seats.
 * FindScore gives the basic figure, and ApplyCharacterSkills takes a claimed score and adds the
 * finder's boosts and drains. The functions keep no state; those that depend on chance get their
 * Random from the caller.
 */
#include "match/rules/scoring.h"

#include <algorithm>

namespace glintrove {
namespace {

constexpr float COMBO_SKILL_CHANCE = 0.2F;
constexpr float GREAT_DRAIN_CHANCE = 0.2F;
constexpr float KEEP_HEART_CHANCE_PER_LEVEL = 0.1F;
constexpr int32_t DRAIN_POINTS = 50;

/// Every client must get the same figure, so this is spelled out in single precision.
int32_t Rounded(float score) {
    const float raised = score + 0.5F;
    return static_cast<int32_t>(raised);
}

}  // namespace

int32_t FindScore(const PieceFind& find, const EffectMultiplier& effects) {
    const float quick = find.isQuick ? QUICK_BONUS + effects.extraQuickBonus : 0;
    // The first find of a combo earns nothing extra, and a combo of 0 is treated the same way.
    const float combo = static_cast<float>(std::max(find.combo - 1, 0)) * (COMBO_BONUS + effects.extraComboBonus);
    const auto base = static_cast<float>(BASIC_SCORE_VALUE * (find.difficulty == DIFFICULTY::HARD ? 2 : 1));
    // Quick and combo bonuses are added before multiplying: 0.5 and 0.2 make a factor of 1.7, not
    // 1.5 times 1.2. The flat bonus stays outside all multipliers.
    return Rounded(static_cast<float>(find.flatBonus) +
                   (quick + (combo + 1)) * ((effects.extraScoreMultiplier + 1) * (find.scoreMultiplier * base)));
}

// Boosts apply in turn, each rounded and working on the result of the one before: at level 2, 100
// becomes 115, then 230 and 460 if both doublings trigger. The outcome names only the last skill
// that applied.
ClaimOutcome ApplyCharacterSkills(int32_t claimedScore, const CharacterSkills& finder, Random& random) {
    ClaimOutcome outcome{claimedScore, {}, {}};
    const auto multiply = [&](const char* skillId, float factor) {
        outcome.score = Rounded(static_cast<float>(outcome.score) * factor);
        outcome.skillId = skillId;
    };
    if (finder.Has(CharSkill::SCORE_BOOST)) {
        // AtLevel gives 0 outside levels 1 to 4, and the lower limit of 1 keeps that from wiping
        // out the score.
        multiply(CharSkill::SCORE_BOOST, std::max(AtLevel<float>({1.1F, 1.15F, 1.2F, 1.3F}, finder.level), 1.0F));
    }
    if (finder.Triggers(CharSkill::DOUBLE_SCORE, {0.05F, 0.08F, 0.12F, 0.18F}, random))
        multiply(CharSkill::DOUBLE_SCORE, 2);
    if (finder.Triggers(CharSkill::GREAT_DOUBLE_SCORE, {0.1F, 0.15F, 0.2F, 0.3F}, random)) {
        multiply(CharSkill::GREAT_DOUBLE_SCORE, 2);
    }
    if (finder.Triggers(CharSkill::DRAIN, {0.15F, 0.2F, 0.25F, 0.35F}, random)) {
        outcome.drains.push_back({CharSkill::DRAIN, DRAIN_POINTS});
    }
    const int32_t greatDrain = finder.Value<int32_t>(CharSkill::GREAT_DRAIN, {100, 150, 200, 300});
    if (greatDrain > 0 && Happens(GREAT_DRAIN_CHANCE, random))
        outcome.drains.push_back({CharSkill::GREAT_DRAIN, greatDrain});
    return outcome;
}

int32_t StartingBonus(const CharacterSkills& skills) {
    // The tables hold starting scores, not bonuses. On a base of 100, a 250 adds 150, while a
    // missing skill's 0 is held at no bonus instead of a deduction.
    const auto above = [](int32_t startingScore) { return std::max(startingScore - PLAYER_BASE_SCORE, 0); };
    return above(skills.Value<int32_t>(CharSkill::HEAD_START, {200, 250, 300, 400})) +
           above(skills.Value<int32_t>(CharSkill::GREAT_HEAD_START, {350, 500, 700, 1000}));
}

int32_t DrawComboBonus(const CharacterSkills& skills, Random& random) {
    const int32_t bonus = skills.Value<int32_t>(CharSkill::COMBO_BONUS, {150, 200, 250, 300});
    return bonus > 0 && Happens(COMBO_SKILL_CHANCE, random) ? bonus : 0;
}

int32_t WrongTapPenalty(int32_t reduction, bool isIgnored) {
    // Gives the change to the score, so it is never positive: with a penalty of 50, a reduction of
    // 20 gives -30, and one of 70 gives 0.
    return isIgnored ? 0 : std::clamp(reduction, 0, WRONG_MINUS_VALUE) - WRONG_MINUS_VALUE;
}

bool DrawIgnoredWrongTap(int collectionLevel, Random& random) {
    return Happens(AtLevel<float>({0.15F, 0.3F, 0.45F, 0.65F}, collectionLevel), random);
}

bool DrawKeptHeart(const CharacterSkills& skills, Random& random) {
    // The chance is built from the level alone, 0.3 at level 3, so the skill itself has to be
    // checked separately.
    return skills.Has(CharSkill::KEEP_HEART) &&
           Happens(KEEP_HEART_CHANCE_PER_LEVEL * static_cast<float>(skills.level), random);
}

bool DrawFreeContinue(const CharacterSkills& skills, Random& random) {
    return skills.Triggers(CharSkill::FREE_CONTINUE, {0.1F, 0.15F, 0.2F, 0.3F}, random);
}

int32_t BonusHearts(const CharacterSkills& skills) {
    return skills.Has(CharSkill::EXTRA_HEARTS) ? skills.level : 0;
}

int PlaceOf(int seat, const PerSeat<int32_t>& scores) {
    const int32_t own = scores[seat];
    // A negative score goes straight to last place, however the others stand.
    if (own < 0) return SEAT_COUNT;
    // Counts only higher scores, so equals share a place and the next one is skipped: 500, 500 and
    // 300 are placed 1, 1 and 3.
    return 1 +
           static_cast<int>(std::count_if(scores.begin(), scores.end(), [&](int32_t other) { return other > own; }));
}

}  // namespace glintrove
