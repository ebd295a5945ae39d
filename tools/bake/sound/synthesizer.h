#pragma once

#include <array>
#include <vector>

#include "bake/sound/score.h"

namespace glintrove::bake {

constexpr int SAMPLE_RATE = 44100;

/// The left and the right channel, from -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays a score, adds its reverb and brings it to the common loudness.
Stereo Synthesize(const Score& score, const Instruments& instruments);

}  // namespace glintrove::bake
