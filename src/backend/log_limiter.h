#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace glintrove::backend {

/// Holds a kind of log line that any peer can cause at will to a bounded rate, so that a flood of them cannot fill
/// the disk or drown the other lines.
class LogLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// At most `burst` lines at once, and one more for each `interval` that passes.
    explicit LogLimiter(int burst = 20, Clock::duration interval = std::chrono::seconds(1));

    /// Whether a line may be written now and, if so, how many were held back since the last one written. Any thread
    /// may ask.
    std::optional<uint64_t> Admit(Clock::time_point now = Clock::now());

    /// What to add to a line after `count` held-back ones, such as " (and 3 more like it)"; nothing for none.
    static std::string HeldBack(uint64_t count);

private:
    const double burst;
    const Clock::duration interval;

    std::mutex mutex;
    double allowance;
    Clock::time_point last{};
    uint64_t heldBack = 0;
};

}  // namespace glintrove::backend
