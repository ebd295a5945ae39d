#pragma once

#include "data/photos/photo_data.h"
#include "match/rules/character_skills.h"
#include "match/rules/seats.h"
#include "skills/effect_multiplier.h"

namespace glintrove {

constexpr float COMBO_BONUS = 0.2F;
constexpr float QUICK_BONUS = 0.5F;
constexpr int32_t WRONG_MINUS_VALUE = 50;
constexpr int32_t BASIC_SCORE_VALUE = 100;
constexpr int32_t PERFECT_BONUS = 1000;
constexpr int32_t PLAYER_BASE_SCORE = 100;
constexpr int32_t PLACEHOLDER_SCORE = -9999;
constexpr int32_t BASE_HEARTS = 3;

/// No honest find or bonus is worth more, so a peer's higher figure is dropped.
constexpr int32_t MAX_POINTS_AT_ONCE = 50'000;
/// Scores stop here, far from overflowing.
constexpr int32_t MAX_SCORE = 9'999'999;

struct PieceFind {
    DIFFICULTY difficulty = DIFFICULTY::NORMAL;
    /// Finds in a row, this one included.
    int32_t combo = 1;
    bool isQuick = false;
    float scoreMultiplier = 1;
    int32_t flatBonus = 0;
};

/// What the finder claims.
int32_t FindScore(const PieceFind& find, const EffectMultiplier& effects = {});

/// What the master makes of a claim in a versus match.
struct ClaimOutcome {
    struct Drain {
        std::string skillId;
        int32_t points = 0;
    };

    int32_t score = 0;
    /// The last skill that raised the score; empty when none did.
    std::string skillId;
    /// What every other seat loses.
    std::vector<Drain> drains;
};

ClaimOutcome ApplyCharacterSkills(int32_t claimedScore, const CharacterSkills& finder, Random& random);

/// What the character adds to its starting score in a versus match.
int32_t StartingBonus(const CharacterSkills& skills);
/// The flat bonus of a versus combo; mostly 0.
int32_t DrawComboBonus(const CharacterSkills& skills, Random& random);
/// Zero or less.
int32_t WrongTapPenalty(int32_t reduction, bool isIgnored);
bool DrawIgnoredWrongTap(int collectionLevel, Random& random);
bool DrawKeptHeart(const CharacterSkills& skills, Random& random);
bool DrawFreeContinue(const CharacterSkills& skills, Random& random);
int32_t BonusHearts(const CharacterSkills& skills);

/// From 1. Equal scores share a place and the next is skipped; a placeholder is last.
int PlaceOf(int seat, const PerSeat<int32_t>& scores);

}  // namespace glintrove
