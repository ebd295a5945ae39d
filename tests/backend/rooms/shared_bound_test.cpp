/*
 * A table of cases pins down which holdings GiveWay picks when their sum is over a bound, so that
 * one address with many holdings cannot push out another that keeps to its share. The expected
 * numbers are indexes into the holdings, in the order in which they give way.
 */
#include "backend/rooms/shared_bound.h"

#include <gtest/gtest.h>

namespace glintrove::backend {
namespace {

constexpr uint32_t CROWD = 2, OTHER_CROWD = 3, HONEST = 4;

TEST(SharedBound, TheAddressThatHoldsMostGivesWayAndAnAddressWithinItsShareNever) {
    struct Case {
        const char* what;
        std::vector<Holding> holdings;
        size_t bound, addresses;
        std::vector<size_t> givingWay;
    };
    // In the fourth case 130 is held against a bound of 70. CROWD has 60, so index 0 goes; then
    // OTHER_CROWD has most with 50, so index 2 goes. The 75 left is still too much, and CROWD's 30
    // now outweighs 25, so index 1 follows.
    const std::vector<Case> cases{
        {"within the bound", {{CROWD, 60}, {HONEST, 40}}, 100, 2, {}},
        {"the honest peer holds most, its address little",
         {{CROWD, 10}, {CROWD, 10}, {CROWD, 10}, {CROWD, 10}, {CROWD, 10}, {HONEST, 30}},
         60,
         2,
         {0, 1}},
        {"most of the address first, the earlier of equals first",
         {{CROWD, 5}, {CROWD, 20}, {CROWD, 20}, {HONEST, 10}},
         30,
         2,
         {1, 2}},
        {"the address that holds most, then again whichever holds most",
         {{CROWD, 30}, {CROWD, 30}, {OTHER_CROWD, 25}, {OTHER_CROWD, 25}, {HONEST, 20}},
         70,
         3,
         {0, 2, 1}},
        {"addresses present that hold nothing make the share smaller", {{CROWD, 40}, {HONEST, 30}}, 60, 4, {0}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GiveWay(each.holdings, each.bound, each.addresses), each.givingWay) << each.what;
    }
}

}  // namespace
}  // namespace glintrove::backend
