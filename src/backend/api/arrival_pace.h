#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace glintrove::backend {

/// How often each address may open a connection: `burst` at once, and `perSecond` more for each second that passes.
/// Every connection costs the server a handshake, which is dear next to what a peer spends to ask for it.
class ArrivalPace {
public:
    using Clock = std::chrono::steady_clock;

    ArrivalPace(double burst, double perSecond) : burst(burst), perSecond(perSecond) {}

    /// Whether a connection from `address` may come in now. Any thread may ask.
    bool Admits(uint32_t address, Clock::time_point now = Clock::now());

private:
    struct Allowance {
        double left;
        Clock::time_point since;
    };

    const double burst;
    const double perSecond;

    std::mutex mutex;
    std::unordered_map<uint32_t, Allowance> addresses;
    size_t forgetAt = 0;
};

}  // namespace glintrove::backend
