/*
 * Keeps a leaky bucket: used drains with the time since the last Take, grows by each packet
 * accepted, and is held at zero or above.
 */
#include "backend/rooms/send_allowance.h"

#include <algorithm>

namespace glintrove::backend {

bool SendAllowance::Take(size_t bytes, double now) {
    used = std::max(0.0, used - (now - updated) * BYTES_PER_SECOND);
    updated = now;
    if (used + static_cast<double>(bytes) > MOST_BYTES) return false;
    used += static_cast<double>(bytes);
    return true;
}

void SendAllowance::GiveBack(size_t bytes) {
    used = std::max(0.0, used - static_cast<double>(bytes));
}

}  // namespace glintrove::backend
