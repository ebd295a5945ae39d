#include "backend/log_limiter.h"

#include <gmock/gmock.h>

namespace glintrove::backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(LogLimiter, LetsABurstThroughThenOneAnIntervalAndTellsHowManyItHeldBack) {
    LogLimiter limiter(3, 1s);
    const LogLimiter::Clock::time_point start = LogLimiter::Clock::now();
    const auto admitAt = [&](LogLimiter::Clock::duration after, int lines) {
        std::vector<std::optional<uint64_t>> admitted(lines);
        for (auto& line : admitted) line = limiter.Admit(start + after);
        return admitted;
    };
    EXPECT_THAT(admitAt(0s, 5), ElementsAre(0U, 0U, 0U, std::nullopt, std::nullopt));
    EXPECT_THAT(admitAt(500ms, 1), ElementsAre(std::nullopt));
    EXPECT_THAT(admitAt(1100ms, 2), ElementsAre(3U, std::nullopt));
    // A long silence refills the burst, and no more.
    EXPECT_THAT(admitAt(100s, 4), ElementsAre(1U, 0U, 0U, std::nullopt));

    EXPECT_EQ(LogLimiter::HeldBack(0), "");
    EXPECT_EQ(LogLimiter::HeldBack(3), " (and 3 more like it)");
}

}  // namespace
}  // namespace glintrove::backend
