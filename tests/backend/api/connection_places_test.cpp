#include "backend/api/connection_places.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <ctime>

namespace glintrove::backend {
namespace {

using namespace std::chrono_literals;
using Clock = ConnectionPlaces::Clock;

/// A connected pair of sockets: the server's end goes to the places, and the peer's end sees it ended.
struct Connection {
    Connection() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()); }
    ~Connection() {
        for (const int end : ends) close(end);
    }

    int Server() const { return ends[0]; }
    bool IsEnded() const {
        char byte = 0;
        return recv(ends[1], &byte, 1, 0) == 0;
    }

    std::array<int, 2> ends{-1, -1};
};

constexpr ArrivalPace::Allowance NO_REFILL{3, 0};

TEST(ConnectionPlaces, AConnectionThatMakesARequestCostsItsAddressNoneOfItsArrivals) {
    ConnectionPlaces places({.places = 100, .perAddress = 100, .room = 1}, NO_REFILL);
    for (int each = 0; each < 10; ++each) {
        ASSERT_TRUE(places.Admits(1)) << each;
        const Connection connection;
        ConnectionPlaces::Place* place = places.Take(connection.Server(), 1);
        places.Begin(place);
        places.Finish(place);
        places.Begin(place);
        places.Leave(place);
    }
    std::vector<ConnectionPlaces::Place*> silent;
    const Connection connection;
    for (int each = 0; each < 3; ++each) {
        ASSERT_TRUE(places.Admits(1));
        silent.push_back(places.Take(connection.Server(), 1));
    }
    EXPECT_FALSE(places.Admits(1)) << "connections that made no request spend the burst";
    EXPECT_TRUE(places.Admits(2)) << "of their own address alone";
    for (ConnectionPlaces::Place* place : silent) places.Leave(place);
}

TEST(ConnectionPlaces, MakesRoomByEndingWhatMadeNoRequestFromTheAddressHoldingMostOldestFirst) {
    ConnectionPlaces places({.places = 7, .perAddress = 4, .room = 2}, {1000, 0});
    const Clock::time_point start = Clock::now();
    std::array<Connection, 11> connections;
    std::vector<ConnectionPlaces::Place*> taken;
    // Address 1: one in a request, one between requests, two that made none; address 2: one that made none.
    const std::array<uint32_t, 5> addresses{1, 1, 1, 1, 2};
    for (size_t index = 0; index < addresses.size(); ++index) {
        ASSERT_TRUE(places.Admits(addresses[index]));
        taken.push_back(places.Take(connections[index].Server(), addresses[index], start + index * 1s));
    }
    places.Begin(taken[0]);
    places.Begin(taken[1]);
    places.Finish(taken[1]);

    const auto ended = [&] {
        std::vector<size_t> which;
        for (size_t index = 0; index < connections.size(); ++index)
            if (connections[index].IsEnded()) which.push_back(index);
        return which;
    };
    // Newcomers from addresses of their own, each after the one before.
    const auto arrive = [&](uint32_t address) {
        const bool isAdmitted = places.Admits(address);
        if (isAdmitted)
            taken.push_back(places.Take(connections[taken.size()].Server(), address, start + 10s * address));
        return isAdmitted;
    };
    ASSERT_TRUE(arrive(3));
    EXPECT_THAT(ended(), testing::ElementsAre(2)) << "the oldest that made no request, of the address holding most";
    ASSERT_TRUE(arrive(4));
    EXPECT_THAT(ended(), testing::ElementsAre(2, 3));
    ASSERT_TRUE(arrive(5));
    EXPECT_THAT(ended(), testing::ElementsAre(2, 3, 4)) << "then the oldest of those that hold as many";
    ASSERT_TRUE(arrive(6));
    EXPECT_THAT(ended(), testing::ElementsAre(2, 3, 4, 5)) << "a newcomer too, before any that made a request";
    for (size_t index = 6; index < taken.size(); ++index) places.Begin(taken[index]);
    ASSERT_TRUE(arrive(7));
    EXPECT_THAT(ended(), testing::ElementsAre(1, 2, 3, 4, 5)) << "then one that waits between requests";
    places.Begin(taken.back());
    ASSERT_TRUE(arrive(8));
    EXPECT_THAT(ended(), testing::ElementsAre(1, 2, 3, 4, 5)) << "and never one in a request";
    for (ConnectionPlaces::Place* place : taken) places.Leave(place);
    EXPECT_EQ(places.Held(), 0U);
}

TEST(ConnectionPlaces, ANewcomerOfAnAddressAtItsShareTakesThePlaceOfOneOfItsOwnThatWaits) {
    ConnectionPlaces places({.places = 10, .perAddress = 3, .room = 1}, {1000, 0});
    std::array<Connection, 5> connections;
    std::vector<ConnectionPlaces::Place*> taken;
    const auto arrive = [&] {
        const bool isAdmitted = places.Admits(1);
        if (isAdmitted) taken.push_back(places.Take(connections[taken.size()].Server(), 1));
        return isAdmitted;
    };
    const auto ended = [&] {
        std::vector<size_t> which;
        for (size_t index = 0; index < connections.size(); ++index)
            if (connections[index].IsEnded()) which.push_back(index);
        return which;
    };
    // One that made no request, one between requests, one in a request.
    for (int each = 0; each < 3; ++each) ASSERT_TRUE(arrive());
    places.Begin(taken[1]);
    places.Finish(taken[1]);
    places.Begin(taken[2]);
    ASSERT_TRUE(arrive());
    EXPECT_THAT(ended(), testing::ElementsAre(1)) << "first one between requests";
    ASSERT_TRUE(arrive());
    EXPECT_THAT(ended(), testing::ElementsAre(0, 1)) << "then the oldest that made none";
    places.Begin(taken[3]);
    places.Begin(taken[4]);
    EXPECT_FALSE(arrive()) << "and never one in a request: the address holds its share at most";
    EXPECT_EQ(places.Held(), 3U);
    for (ConnectionPlaces::Place* place : taken) places.Leave(place);
}

TEST(ConnectionPlaces, EndsASlowRequestWhenNothingElseIsLeftOfAnAddressThatHoldsMoreThanTheNewcomers) {
    ConnectionPlaces places({.places = 4, .perAddress = 4, .room = 0, .slow = 1s}, {1000, 0});
    const Clock::time_point start = Clock::now();
    std::array<Connection, 7> connections;
    std::vector<ConnectionPlaces::Place*> taken;
    const auto arrive = [&](uint32_t address, Clock::time_point now) {
        const bool isAdmitted = places.Admits(address, now);
        if (isAdmitted) taken.push_back(places.Take(connections[taken.size()].Server(), address, now));
        return isAdmitted;
    };
    const auto ended = [&] {
        std::vector<size_t> which;
        for (size_t index = 0; index < connections.size(); ++index)
            if (connections[index].IsEnded()) which.push_back(index);
        return which;
    };
    // Address 1: a request since the start, one since 1.5 s, one being answered; address 2: a request since the start.
    for (const uint32_t address : {1, 1, 1, 2}) ASSERT_TRUE(arrive(address, start));
    places.Begin(taken[0], start);
    places.Begin(taken[1], start + 1500ms);
    places.Begin(taken[2], start);
    places.Answer(taken[2]);
    places.Begin(taken[3], start);

    ASSERT_TRUE(arrive(3, start + 2s));
    EXPECT_THAT(ended(), testing::ElementsAre(0)) << "the slowest request of the address holding most";
    EXPECT_FALSE(arrive(3, start + 2s)) << "a quick request stays, and so do the reply and an address holding as many";
    EXPECT_THAT(ended(), testing::ElementsAre(0));
    ASSERT_TRUE(arrive(3, start + 3s));
    EXPECT_THAT(ended(), testing::ElementsAre(0, 1)) << "once it is slow too";
    ASSERT_TRUE(arrive(4, start + 3s));
    EXPECT_THAT(ended(), testing::ElementsAre(0, 1, 4)) << "but first what made no request";
    for (ConnectionPlaces::Place* place : taken) places.Leave(place);
    EXPECT_EQ(places.Held(), 0U);
}

TEST(ConnectionPlaces, CostsTheSameToMakeRoomHoweverManyPlacesAreHeld) {
    constexpr size_t NEWCOMERS = 4000;
    const auto processorSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    // The processor time that each newcomer takes to come in once `held` places are full, eight to an address, each
    // newcomer of an address of its own ending one of them.
    const auto costWith = [&](size_t held) {
        ConnectionPlaces places({.places = held, .perAddress = held, .room = 1}, {1e9, 0});
        // No socket: nothing is shut down, and only the choice is timed.
        for (size_t index = 0; index < held; ++index) places.Take(-1, static_cast<uint32_t>(index / 8));
        const double start = processorSeconds();
        for (size_t newcomer = 0; newcomer < NEWCOMERS; ++newcomer) {
            const auto address = static_cast<uint32_t>(held + newcomer);
            EXPECT_TRUE(places.Admits(address));
            places.Take(-1, address);
        }
        return (processorSeconds() - start) / NEWCOMERS;
    };
    const double few = costWith(512), many = costWith(65536);
    fmt::print("a newcomer that ends a connection costs {:.2f} us beside 512 places, {:.2f} us beside 65,536\n",
               few * 1e6, many * 1e6);
    EXPECT_LT(many, 8 * few);
}

}  // namespace
}  // namespace glintrove::backend
