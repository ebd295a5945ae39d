#pragma once

#include <string>

#include "bake/sound/synthesizer.h"

namespace glintrove::bake {

/// An Ogg Vorbis file of exactly these samples.
std::string EncodeOgg(const Stereo& sound);

}  // namespace glintrove::bake
