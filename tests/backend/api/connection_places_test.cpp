/*
 * Checks who may come in and whose connection is ended for it, on socket pairs whose far ends show
 * what was shut down. A newcomer first asks Admits, which may end others to make room, and then
 * gets its place from Take; Begin, Answer and Finish move that place through a request, and Leave
 * gives it back. The tests go from the pace of arrivals to full places, places kept free and the
 * share of one address, and end with the processor time that the choice takes.
 */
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
    // Does not wait: an open connection without data gives -1, and an ended one gives 0.
    bool IsEnded() const {
        char byte = 0;
        return recv(ends[1], &byte, 1, 0) == 0;
    }

    std::array<int, 2> ends{-1, -1};
};

// A burst of three that time never refills, so an arrival comes back only when a request repays
// it.
constexpr ArrivalPace::Allowance NO_REFILL{3, 0};

TEST(ConnectionPlaces, AConnectionThatMakesARequestCostsItsAddressNoneOfItsArrivals) {
    ConnectionPlaces places({.places = 100, .perAddress = 100, .room = 1}, NO_REFILL);
    // Ten arrivals pass a burst of three only because each connection's request gives its arrival
    // back.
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
    // These never begin a request. With 100 places free, the refusal that follows can come only
    // from the spent burst.
    for (int each = 0; each < 3; ++each) {
        ASSERT_TRUE(places.Admits(1));
        silent.push_back(places.Take(connection.Server(), 1));
    }
    EXPECT_FALSE(places.Admits(1)) << "connections that made no request spend the burst";
    EXPECT_TRUE(places.Admits(2)) << "of their own address alone";
    for (ConnectionPlaces::Place* place : silent) places.Leave(place);
}

/// Places held by connections of a few addresses, each in a state of its own, and newcomers that come after them.
class Crowd {
public:
    enum class Doing { Nothing, Between, Asking, Answered };
    struct Held {
        uint32_t address;
        Doing doing;
    };

    // The burst of 1000 keeps the pace out of these tests. The sockets are all made up front,
    // eight of them spare for newcomers: a vector that grew would copy connections and close their
    // descriptors.
    Crowd(ConnectionPlaces::Limits limits, const std::vector<Held>& held)
        : places(limits, {1000, 0}), connections(held.size() + 8) {
        for (const auto& [address, doing] : held) {
            EXPECT_TRUE(Arrive(address));
            ConnectionPlaces::Place* place = taken.back();
            // The calls build on each other: Asking stops after Begin, while Between and Answered
            // each need one more call after it.
            if (doing != Doing::Nothing) places.Begin(place);
            if (doing == Doing::Between) places.Finish(place);
            if (doing == Doing::Answered) places.Answer(place);
        }
    }
    ~Crowd() {
        // Ended connections are still in `taken` and must leave too. This runs before the members
        // go, so the sockets are still open.
        for (ConnectionPlaces::Place* place : taken) places.Leave(place);
    }

    bool Arrive(uint32_t address) {
        const bool isAdmitted = places.Admits(address);
        // Only admitted newcomers get a socket and an index, so a refused one leaves the numbering
        // of the later ones unchanged.
        if (isAdmitted) taken.push_back(places.Take(connections.at(taken.size()).Server(), address));
        return isAdmitted;
    }
    /// The connections ended so far, by the order in which they came.
    std::vector<size_t> Ended() const {
        std::vector<size_t> which;
        for (size_t index = 0; index < taken.size(); ++index)
            if (connections[index].IsEnded()) which.push_back(index);
        return which;
    }

    ConnectionPlaces places;

private:
    std::vector<Connection> connections;
    std::vector<ConnectionPlaces::Place*> taken;
};

TEST(ConnectionPlaces, WhenThePlacesAreTakenTheAddressHoldingMostBeyondAnEvenShareGivesWayWhateverItsConnectionsDo) {
    using enum Crowd::Doing;
    struct Case {
        const char* what;
        size_t places;
        std::vector<Crowd::Held> held;
        std::vector<uint32_t> newcomers;
        /// Whether each newcomer came in, and which connections had been ended by then.
        std::vector<std::pair<bool, std::vector<size_t>>> after;
    };
    // The third case shows the whole order: address 1 holds all six places and loses 3 and 5,
    // which made no request, then 2, between requests, then 1 and 4, which are asking. The reply
    // being sent, 0, is the last one left although it is the oldest.
    const Case cases[] = {
        {"a reply being sent goes before what made no request from an address within its share",
         4,
         {{1, Answered}, {1, Answered}, {1, Answered}, {2, Nothing}},
         {3},
         {{true, {0}}}},
        {"a request waiting for its turn, however young, goes before any place of those within their share",
         6,
         {{1, Asking}, {1, Asking}, {1, Asking}, {1, Asking}, {2, Nothing}, {3, Between}},
         {4, 5},
         {{true, {0}}, {true, {0, 1}}}},
        {"within the address, what loses least first, each oldest first",
         6,
         {{1, Answered}, {1, Asking}, {1, Between}, {1, Nothing}, {1, Asking}, {1, Nothing}},
         {2, 3, 4, 5, 6},
         {{true, {3}}, {true, {3, 5}}, {true, {2, 3, 5}}, {true, {1, 2, 3, 5}}, {true, {1, 2, 3, 4, 5}}}},
        {"a newcomer of an address holding as many as the others ends one of its own that waits",
         4,
         {{1, Asking}, {1, Between}, {2, Asking}, {2, Asking}},
         {1},
         {{true, {1}}}},
        {"and is refused when none of its own waits, while another address's newcomer is not",
         4,
         {{1, Asking}, {1, Asking}, {2, Asking}, {2, Asking}},
         {1, 3},
         {{false, {}}, {true, {2}}}},
    };
    for (const Case& test : cases) {
        Crowd crowd({.places = test.places, .perAddress = test.places, .room = 0}, test.held);
        // The crowd is kept from one newcomer to the next, so each expected list also holds what
        // earlier newcomers ended.
        for (size_t index = 0; index < test.newcomers.size(); ++index) {
            EXPECT_EQ(crowd.Arrive(test.newcomers[index]), test.after[index].first) << test.what << ", " << index;
            EXPECT_EQ(crowd.Ended(), test.after[index].second) << test.what << ", " << index;
        }
    }
}

TEST(ConnectionPlaces, WithPlacesStillFreeANewcomerEndsOnlyWhatWaitsOfAnAddressBeyondItsShare) {
    using enum Crowd::Doing;
    // Seven of ten places taken, and three kept for newcomers: address 1 holds five, address 2 two.
    Crowd crowd({.places = 10, .perAddress = 10, .room = 3},
                {{1, Asking}, {1, Answered}, {1, Between}, {1, Nothing}, {1, Asking}, {2, Nothing}, {2, Between}});
    // Seven are held and three must stay free, so an eighth place would cut into those kept: one
    // of address 1's five goes.
    ASSERT_TRUE(crowd.Arrive(3));
    EXPECT_EQ(crowd.Ended(), std::vector<size_t>{3}) << "what made no request first";
    ASSERT_TRUE(crowd.Arrive(4));
    EXPECT_EQ(crowd.Ended(), (std::vector<size_t>{2, 3})) << "then what waits between requests";
    // Address 1 is down to three, all in a request, and address 2 holds just two, so nothing is
    // ended and the newcomer uses one of the kept places.
    ASSERT_TRUE(crowd.Arrive(5));
    EXPECT_EQ(crowd.Ended(), (std::vector<size_t>{2, 3})) << "but never what is being asked or answered, nor an "
                                                             "address within its share";
    // Seven, then one in for one out twice, then one more in. Ended connections count no longer,
    // even though they have yet to leave.
    EXPECT_EQ(crowd.places.Held(), 8U);
}

TEST(ConnectionPlaces, ANewcomerOfAnAddressAtItsShareTakesThePlaceOfOneOfItsOwnThatWaits) {
    // Ten places for one address that may hold three: its own limit decides here, not the total.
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
    // Here the one between requests goes before the one that made none, the reverse of the order
    // in which an address gives way to others.
    ASSERT_TRUE(arrive());
    EXPECT_THAT(ended(), testing::ElementsAre(1)) << "first one between requests";
    // Connections 0 and 3 have both made no request, and 0 is the older.
    ASSERT_TRUE(arrive());
    EXPECT_THAT(ended(), testing::ElementsAre(0, 1)) << "then the oldest that made none";
    places.Begin(taken[3]);
    places.Begin(taken[4]);
    EXPECT_FALSE(arrive()) << "and never one in a request: the address holds its share at most";
    EXPECT_EQ(places.Held(), 3U);
    for (ConnectionPlaces::Place* place : taken) places.Leave(place);
}

TEST(ConnectionPlaces, CostsTheSameToMakeRoomHoweverManyPlacesAreHeld) {
    constexpr size_t NEWCOMERS = 4000;
    // Time of this thread alone, so that other work on the machine does not count as the cost of a
    // newcomer.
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
            // The held places use addresses up to held / 8, so numbers from `held` on are new,
            // each met once.
            const auto address = static_cast<uint32_t>(held + newcomer);
            EXPECT_TRUE(places.Admits(address));
            places.Take(-1, address);
        }
        return (processorSeconds() - start) / NEWCOMERS;
    };
    const double few = costWith(512), many = costWith(65536);
    fmt::print("a newcomer that ends a connection costs {:.2f} us beside 512 places, {:.2f} us beside 65,536\n",
               few * 1e6, many * 1e6);
    // There are 128 times as many places in the larger run. A search through all of them would
    // cost about that much more, while the factor of 8 leaves room for slower memory and noise.
    EXPECT_LT(many, 8 * few);
}

}  // namespace
}  // namespace glintrove::backend
