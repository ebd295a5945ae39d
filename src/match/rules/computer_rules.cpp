/*
 * Turns a channel into a computer level and a level into the numbers by which the computer plays.
 * TuningFor starts from the level's row and lays the developer's overrides on top, and
 * DrawComputerAction then uses that tuning for each single decision. Channels and levels out of
 * range are clamped before any table is read.
 */
#include "match/rules/computer_rules.h"

#include <algorithm>
#include <array>

#include "engine/scene/random.h"
#include "match/rules/character_skills.h"

namespace glintrove {
namespace {

struct Level {
    float coolDownMin;
    float coolDownMax;
    float wrongPercentage;
    float hitDelay;
};

constexpr std::array<Level, MAX_AI_LEVEL> LEVELS{{{8, 10, 0.25F, 5}, {5, 9, 0.2F, 3}, {3, 7, 0.15F, 1}}};
constexpr std::array LEVEL_OF_CHANNEL{1, 1, 2, 2, 2, 3, 3};

constexpr float RARELY = 0.33F;
constexpr float EVENLY = 0.5F;
constexpr float OFTEN = 0.66F;

const Level& LevelAt(int level) {
    return LEVELS[std::clamp(level, MIN_AI_LEVEL, MAX_AI_LEVEL) - 1];
}

}  // namespace

int ComputerLevelForChannel(int channelIndex) {
    // Channels count from 1 and the array from 0: channel 4 reads element 3 and gives level 2,
    // while channel 0 is treated as channel 1.
    return LEVEL_OF_CHANNEL[std::clamp(channelIndex, 1, static_cast<int>(LEVEL_OF_CHANNEL.size())) - 1];
}

ComputerTuning TuningFor(int level, float powerupChance, const ComputerOverrides& overrides) {
    const Level& usual = LevelAt(level);
    ComputerTuning tuning{usual.coolDownMin, usual.coolDownMax, usual.wrongPercentage, powerupChance};
    // The maximum decides for both ends, so the minimum must be set along with it.
    if (overrides.debug_coolDownMax >= 0) {
        tuning.coolDownMin = overrides.debug_coolDownMin;
        tuning.coolDownMax = overrides.debug_coolDownMax;
    }
    if (overrides.debug_wrongPercentage >= 0) tuning.wrongPercentage = overrides.debug_wrongPercentage;
    if (overrides.debug_aiUsePowerupPercentage >= 0) {
        tuning.aiUsePowerupPercentage = overrides.debug_aiUsePowerupPercentage;
    }
    return tuning;
}

float DrawPowerupChance(int level, Random& random) {
    if (level == MIN_AI_LEVEL) return EVENLY;
    const float draw = random.Value();
    // The limits double as results, about a third of the draws each: 0.2 gives 0.33, 0.5 gives 0.5
    // and 0.9 gives 0.66.
    if (draw <= RARELY) return RARELY;
    return draw <= OFTEN ? EVENLY : OFTEN;
}

ComputerAction DrawComputerAction(const ComputerTuning& tuning, bool canUsePowerup, Random& random) {
    // The power-up is drawn first, so the wrong-tap chance applies only to what is left: chances
    // of 0.5 and 0.2 make 50% power-ups, 10% wrong taps and 40% claims.
    if (canUsePowerup && Happens(tuning.aiUsePowerupPercentage, random)) return ComputerAction::Powerup;
    return Happens(tuning.wrongPercentage, random) ? ComputerAction::WrongTap : ComputerAction::Claim;
}

float ComputerHitDelay(int level) {
    return LevelAt(level).hitDelay;
}

}  // namespace glintrove
