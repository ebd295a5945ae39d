#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace glintrove::backend {

/// How often each address may open a connection: `burst` at once, and `perSecond` more for each second that passes.
/// Every connection costs the server a handshake, which is dear next to what a peer spends to ask for it, unless the
/// peer goes on to make a request.
class ArrivalPace {
public:
    using Clock = std::chrono::steady_clock;

    struct Allowance {
        double burst;
        double perSecond;
    };

    ArrivalPace(double burst, double perSecond) : burst(burst), perSecond(perSecond) {}
    explicit ArrivalPace(Allowance allowance) : ArrivalPace(allowance.burst, allowance.perSecond) {}

    /// Whether a connection from `address` may come in now. Any thread may ask.
    bool Admits(uint32_t address, Clock::time_point now = Clock::now());
    /// A connection from `address` has made a request, so its peer paid for the handshake too: it costs nothing.
    void Repay(uint32_t address);

private:
    struct Left {
        double left;
        Clock::time_point since;
    };

    const double burst;
    const double perSecond;

    std::mutex mutex;
    std::unordered_map<uint32_t, Left> addresses;
    size_t forgetAt = 0;
};

}  // namespace glintrove::backend
