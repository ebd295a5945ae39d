#pragma once

namespace glintrove {

class Random;

constexpr int MIN_AI_LEVEL = 1;
constexpr int MAX_AI_LEVEL = 3;

/// How the computer plays.
struct ComputerTuning {
    /// The seconds between two actions are drawn from this range.
    float coolDownMin = 0;
    float coolDownMax = 0;
    float wrongPercentage = 0;
    float aiUsePowerupPercentage = 0;
};

/// A developer's values. A negative one is not set; the cool-downs go by their maximum.
struct ComputerOverrides {
    float debug_coolDownMin = -1;
    float debug_coolDownMax = -1;
    float debug_wrongPercentage = -1;
    float debug_aiUsePowerupPercentage = -1;
};

enum class ComputerAction { Claim, WrongTap, Powerup };

/// The level of the first turn. A channel outside the leagues counts as the nearest.
int ComputerLevelForChannel(int channelIndex);
ComputerTuning TuningFor(int level, float powerupChance, const ComputerOverrides& overrides);
float DrawPowerupChance(int level, Random& random);
ComputerAction DrawComputerAction(const ComputerTuning& tuning, bool canUsePowerup, Random& random);
/// The seconds that the computer loses when a power-up hits it.
float ComputerHitDelay(int level);

}  // namespace glintrove
