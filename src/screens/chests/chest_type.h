#pragma once

namespace glintrove {

/// Which chest an opening shows.
enum class CHEST_TYPE { FREE, NORMAL, RARE, PRECIOUS, AD, GOLDEN };

}  // namespace glintrove
