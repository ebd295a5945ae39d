#include "backend/api/arrival_pace.h"

#include <algorithm>

namespace glintrove::backend {
namespace {

/// Addresses whose allowance is whole again are forgotten once this many are known, or twice as many as were left
/// the last time.
constexpr size_t KNOWN_ADDRESSES = 4096;

}  // namespace

bool ArrivalPace::Admits(uint32_t address, Clock::time_point now) {
    const auto refilled = [&](const Left& allowance) {
        return std::min(burst,
                        allowance.left + perSecond * std::chrono::duration<double>(now - allowance.since).count());
    };
    const std::lock_guard lock(mutex);
    if (addresses.size() >= forgetAt) {
        std::erase_if(addresses, [&](const auto& known) { return refilled(known.second) >= burst; });
        forgetAt = std::max(KNOWN_ADDRESSES, 2 * addresses.size());
    }
    const auto [known, isNew] = addresses.try_emplace(address, Left{burst, now});
    Left& allowance = known->second;
    allowance = {refilled(allowance), now};
    if (allowance.left < 1) return false;
    allowance.left -= 1;
    return true;
}

void ArrivalPace::Repay(uint32_t address) {
    const std::lock_guard lock(mutex);
    if (const auto known = addresses.find(address); known != addresses.end())
        known->second.left = std::min(burst, known->second.left + 1);
}

}  // namespace glintrove::backend
