#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace glintrove {

/// `coins` plus what some shards sell for. A sum too large to show stays at the largest that can be.
inline int32_t AddShardSale(int32_t coins, int64_t shardCount, int64_t coinsPerShard) {
    constexpr int64_t MOST = std::numeric_limits<int32_t>::max();
    const auto bounded = [&](int64_t value) { return std::clamp<int64_t>(value, 0, MOST); };
    return static_cast<int32_t>(bounded(coins + bounded(shardCount) * bounded(coinsPerShard)));
}

}  // namespace glintrove
