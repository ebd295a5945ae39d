#pragma once

#include <cstddef>

namespace glintrove::backend {

/// What a peer may send: far more than a game sends in its busiest second, the master's rewrites of its records apart.
/// Each packet takes its bytes from it, and it fills up again at that pace. It holds a few seconds' worth, for packets
/// that a lost datagram held back arrive together.
class SendAllowance {
public:
    static constexpr double BYTES_PER_SECOND = 256 << 10;
    static constexpr double MOST_BYTES = 4 * BYTES_PER_SECOND;

    /// False, taking nothing, when the bytes do not fit.
    bool Take(size_t bytes, double now);
    void GiveBack(size_t bytes);

private:
    double used = 0;
    double updated = 0;
};

}  // namespace glintrove::backend
