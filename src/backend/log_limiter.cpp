/*
 * Each admitted line spends one from an allowance that time refills; refused ones are counted for
 * the next admitted line to report.
 */
#include "backend/log_limiter.h"

#include <fmt/format.h>

#include <algorithm>

namespace glintrove::backend {

LogLimiter::LogLimiter(int burst, Clock::duration interval) : burst(burst), interval(interval), allowance(burst) {}

std::optional<uint64_t> LogLimiter::Admit(Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (last != Clock::time_point{} && now > last) {
        // At an interval of 2 s, 3 s add 1.5.
        allowance = std::min(burst, allowance + std::chrono::duration<double>(now - last) / interval);
    }
    // Threads can arrive with times out of order; stepping back would credit a span twice.
    last = std::max(last, now);
    if (allowance < 1) {
        ++heldBack;
        return std::nullopt;
    }
    allowance -= 1;
    return std::exchange(heldBack, 0);
}

std::string LogLimiter::HeldBack(uint64_t count) {
    return count == 0 ? std::string() : fmt::format(" (and {} more like it)", count);
}

}  // namespace glintrove::backend
