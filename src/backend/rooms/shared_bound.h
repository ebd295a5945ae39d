#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glintrove::backend {

/// What one peer holds of something that all peers share: places, what they have not finished sending, what waits to
/// go to them.
struct Holding {
    uint32_t address = 0;
    size_t bytes = 0;
};

/// Who gives way once what `holdings` come to together passes `bound`: the address that holds most, and of its peers
/// the one that holds most, the earlier of equals first, again and again until the rest is within the bound. An
/// address that holds no more than an even share of the bound among the `addresses` present never gives way, so that
/// none of its peers goes for another address's sake, whatever the others hold. The indexes of those who give way, in
/// that order.
std::vector<size_t> GiveWay(const std::vector<Holding>& holdings, size_t bound, size_t addresses);

}  // namespace glintrove::backend
