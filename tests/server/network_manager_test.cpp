/*
 * Follows how the client picks a server from a numbered list of addresses, using the paths that
 * reach the test server as the trace.
 */
#include "server/network_manager.h"

#include <gmock/gmock.h>

#include "server/storage/storage_manager.h"
#include "support/server_test.h"

namespace glintrove {
namespace {

using NetworkManagerTest = ServerTest;

TEST_F(NetworkManagerTest, ProbesTheListInTurnAndStaysWithTheAddressThatAnswers) {
    // Number 2 is absent and ends the list, so the address under _3 is not asked.
    Configure({{"APP_SERVER_BASE_URL", server.Address() + "/a"},
               {"APP_SERVER_BASE_URL_1", server.Address() + "/b"},
               {"APP_SERVER_BASE_URL_3", server.Address() + "/beyond_the_gap"}});
    // Returns the paths of all requests so far, so each expected string extends the one before.
    const auto after = [this](double seconds) {
        engine.SkipRealTime(seconds);
        Settle();
        std::string paths;
        for (const auto& request : server.Requests()) paths += request.path;
        return paths;
    };
    NetworkManager& network = *NetworkManager::GetInstance();
    EXPECT_EQ(after(0), "/a/b");
    EXPECT_TRUE(StorageManager::GetInstance()->localOnly);

    std::vector<bool> changes;
    network.onNetworkAvailablilityChange.Add({Forever(), [&](bool isAvailable) { changes.push_back(isAvailable); }});
    server.Answer("/b", {});
    EXPECT_EQ(after(5), "/a/b/a/b");
    // Once /b has answered, the next probe goes straight to it and skips /a.
    EXPECT_EQ(after(60), "/a/b/a/b/b");
    server.Answer("/b", {.status = 503});
    after(60);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    // Losing the server is announced as false but does not turn localOnly on again.
    EXPECT_FALSE(StorageManager::GetInstance()->localOnly);
}

}  // namespace
}  // namespace glintrove
