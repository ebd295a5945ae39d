/*
 * Gives one pace made-up times, so that minutes pass without waiting, and counts how many arrivals
 * of a run it admits.
 */
#include "backend/api/arrival_pace.h"

#include <gmock/gmock.h>

namespace glintrove::backend {
namespace {

using namespace std::chrono_literals;

TEST(ArrivalPace, LetsEachAddressABurstThenItsRateFreeOfConnectionsThatMadeARequest) {
    ArrivalPace pace(3, 2);
    const ArrivalPace::Clock::time_point start = ArrivalPace::Clock::now();
    const auto admitted = [&](uint32_t address, ArrivalPace::Clock::duration after, int asked) {
        int count = 0;
        for (int each = 0; each < asked; ++each) count += pace.Admits(address, start + after);
        return count;
    };
    EXPECT_EQ(admitted(1, 0s, 5), 3);
    EXPECT_EQ(admitted(2, 0s, 5), 3) << "another address has a share of its own";
    EXPECT_EQ(admitted(1, 400ms, 1), 0);
    // At two a second, the 0.8 of an arrival gained by 400ms admits nobody, yet it is kept and the
    // refused try costs nothing, so two are due at one second.
    EXPECT_EQ(admitted(1, 1s, 5), 2);
    EXPECT_EQ(admitted(1, 100s, 5), 3) << "a long silence refills the burst, and no more";
    pace.Repay(1);
    pace.Repay(1);
    EXPECT_EQ(admitted(1, 100s, 5), 2) << "a connection that made a request costs nothing";
    for (int each = 0; each < 5; ++each) pace.Repay(1);
    EXPECT_EQ(admitted(1, 100s, 5), 3) << "nor does it add to the burst";

    // Addresses met once each, enough to make the pace forget the ones whose share is whole again.
    EXPECT_EQ(admitted(7, 100s, 3), 3);
    for (uint32_t other = 100; other < 10'000; ++other) pace.Admits(other, start + 100s);
    // Address 7 has spent its burst at this very time, so it must still be remembered: once
    // forgotten, it would start with three again.
    EXPECT_EQ(admitted(7, 100s, 1), 0);
}

}  // namespace
}  // namespace glintrove::backend
