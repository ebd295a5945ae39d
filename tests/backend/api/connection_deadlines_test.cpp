/*
 * Watches one end of several socket pairs at once, moves some of the deadlines, and after a single
 * pause looks at the far ends to see which connections were ended.
 */
#include "backend/api/connection_deadlines.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glintrove::backend {
namespace {

using namespace std::chrono_literals;
using Clock = ConnectionDeadlines::Clock;

/// Whether the far end of a connection sees it ended within `wait`.
bool EndsWithin(int farEnd, std::chrono::milliseconds wait) {
    // These sockets block, so poll comes first: a read on an open connection without data would
    // hang. An ended one counts as readable and then reads 0 bytes.
    pollfd readable{.fd = farEnd, .events = POLLIN};
    char byte = 0;
    return poll(&readable, 1, static_cast<int>(wait.count())) == 1 && read(farEnd, &byte, 1) == 0;
}

TEST(ConnectionDeadlines, EndsEachConnectionOnlyOnceItsTimeIsUp) {
    struct Case {
        std::chrono::milliseconds due;
        /// Moved after the start, or not at all.
        std::optional<std::chrono::milliseconds> movedTo;
        bool isEnded;
    };
    const std::vector<Case> cases = {
        {100ms, std::nullopt, true},
        {100ms, 2s, false},
        {2s, 100ms, true},
        {100ms, std::chrono::milliseconds::max(), false},
    };
    ConnectionDeadlines deadlines;
    std::vector<std::array<int, 2>> pairs(cases.size());
    std::vector<ConnectionDeadlines::Watched*> watched;
    const Clock::time_point start = Clock::now();
    for (size_t index = 0; index < cases.size(); ++index) {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pairs[index].data()), 0);
        watched.push_back(deadlines.Watch(pairs[index][0], start + cases[index].due));
    }
    for (size_t index = 0; index < cases.size(); ++index) {
        if (const auto moved = cases[index].movedTo) {
            // The largest duration stands for NEVER in the table, since adding it to `start` would
            // overflow.
            watched[index]->Until(*moved == std::chrono::milliseconds::max() ? ConnectionDeadlines::NEVER
                                                                             : start + *moved);
        }
    }
    // Well past the 100ms deadlines and well short of the 2s ones, so one look settles every case.
    std::this_thread::sleep_for(600ms);
    for (size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(EndsWithin(pairs[index][1], 0ms), cases[index].isEnded) << index;
        // Forgotten before its socket is closed: the second case's deadline is still to come, and
        // the descriptor's number may belong to something else by then.
        deadlines.Forget(watched[index]);
        for (const int end : pairs[index]) close(end);
    }
}

}  // namespace
}  // namespace glintrove::backend
