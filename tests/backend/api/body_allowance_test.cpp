/*
 * Fills an allowance of 100 with bodies of several addresses and checks which give way when one
 * more asks for room. Each body has one end of a socket pair, so a body that is let go shows as an
 * end of stream at the other end. A table covers the choice among idle bodies; then a second
 * thread keeps one body in use while the allowance looks for room.
 */
#include "backend/api/body_allowance.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <memory>
#include <thread>

#include "backend/api/request_body.h"

namespace glintrove::backend {
namespace {

/// A body on a connected pair of sockets: the server's end goes to the body, and the peer's end sees it ended.
struct HeldBody {
    // `ends` must stay declared before `body`: its -1s are then set first, and Open replaces them
    // with the descriptors. In the other order the -1s would overwrite those.
    HeldBody(BodyAllowance& allowance, uint32_t address) : body(allowance, address, Open(ends)) {}
    ~HeldBody() {
        for (const int end : ends) close(end);
    }

    static int Open(std::array<int, 2>& ends) {
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data());
        return ends[0];
    }
    // The sockets do not block, so an open one with nothing to read gives -1 at once, and an ended
    // one gives 0.
    bool IsEnded() const {
        char byte = 0;
        return recv(ends[1], &byte, 1, 0) == 0;
    }

    std::array<int, 2> ends{-1, -1};
    RequestBody body;
};

TEST(BodyAllowance, WhenItIsTakenTheAddressHoldingMostBeyondAnEvenShareGivesWayItsLargestBodiesFirst) {
    struct Case {
        const char* what;
        /// Each body's address and what it holds, of an allowance of 100.
        std::vector<std::pair<uint32_t, size_t>> held;
        uint32_t newcomer;
        size_t wanted;
        bool isTaken;
        std::vector<size_t> ended;
    };
    // In the first case 90 are held and 30 wanted: address 1 holds 70, and ending its 40 leaves 50
    // + 30. In the second, 81 are held and 50 wanted: 16 and 15 go, which makes exactly 100.
    const Case cases[] = {
        {"the largest body of the address holding most", {{1, 30}, {1, 40}, {2, 20}}, 3, 30, true, {1}},
        {"as many as it takes, while the address holds beyond its share",
         {{1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {1, 16}},
         2,
         50,
         true,
         {4, 5}},
        {"never an address within its share, nor of the newcomer's own", {{1, 32}, {2, 33}, {3, 33}}, 1, 10, false, {}},
        {"nor one that holds no more than the newcomer's", {{1, 30}, {2, 30}, {3, 30}}, 1, 20, false, {}},
        {"an address that holds it all pays for itself", {{1, 90}}, 1, 20, false, {}},
    };
    for (const Case& test : cases) {
        BodyAllowance allowance(100);
        std::vector<std::unique_ptr<HeldBody>> bodies;
        for (const auto& [address, bytes] : test.held) {
            // Held by pointer, as a copy made when the vector grows would close the same sockets
            // twice.
            bodies.push_back(std::make_unique<HeldBody>(allowance, address));
            ASSERT_TRUE(allowance.Hold(bodies.back()->body, bytes)) << test.what;
        }
        HeldBody newcomer(allowance, test.newcomer);
        EXPECT_EQ(allowance.Hold(newcomer.body, test.wanted), test.isTaken) << test.what;
        std::vector<size_t> ended;
        for (size_t index = 0; index < bodies.size(); ++index) {
            if (!bodies[index]->IsEnded()) continue;
            ended.push_back(index);
            EXPECT_FALSE(bodies[index]->body.Use([](const std::string&) {})) << test.what << ": let go";
            EXPECT_FALSE(bodies[index]->body.Take("{}")) << test.what << ": let go";
        }
        EXPECT_EQ(ended, test.ended) << test.what;
        EXPECT_LE(allowance.Held(), 100U) << test.what;
    }
}

TEST(BodyAllowance, ABodyInUseByItsCallIsPassedOverAndWhatIsLetGoIsCountedNoMore) {
    BodyAllowance allowance(100);
    HeldBody inUse(allowance, 1), waiting(allowance, 1), newcomer(allowance, 2);
    ASSERT_TRUE(allowance.Hold(inUse.body, 60));
    ASSERT_TRUE(allowance.Hold(waiting.body, 40));
    std::promise<void> isUsed, isDone;
    std::jthread call([&] {
        inUse.body.Use([&](const std::string&) {
            isUsed.set_value();
            isDone.get_future().wait();
        });
    });
    // The call must be inside Use before room is asked for, or the larger body might still be idle
    // and be chosen.
    isUsed.get_future().wait();
    // The 60 is in use, so the 40 goes instead, and 60 + 30 makes the 90 checked below.
    EXPECT_TRUE(allowance.Hold(newcomer.body, 30));
    isDone.set_value();
    call.join();
    EXPECT_FALSE(inUse.IsEnded());
    EXPECT_TRUE(waiting.IsEnded());
    EXPECT_EQ(allowance.Held(), 90U);
    inUse.body.Drop();
    EXPECT_EQ(allowance.Held(), 30U) << "a body whose call has used it gives back what it held";
}

}  // namespace
}  // namespace glintrove::backend
