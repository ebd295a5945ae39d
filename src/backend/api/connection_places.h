#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "backend/api/arrival_pace.h"

namespace glintrove::backend {

/// Who may open a connection, and who holds the server's places for them. Each address comes in at the pace that it
/// is given, free of the connections that went on to make a request, and may hold a share of the places. When few
/// are left, each newcomer ends a connection of an address that holds more than the newcomer's own: first one that
/// has made no request, then one kept open between requests, from the address that holds the most, oldest first;
/// and when none is left, a request that is slow to arrive or to be answered, the slowest first. A newcomer of an
/// address that holds its share takes the place of one of the address's own that waits. So whoever fills the places,
/// a newcomer finds one, and what a peer is being answered is never cut short. Each step costs the same however many
/// places are held.
class ConnectionPlaces {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        size_t places;
        size_t perAddress;
        /// The places kept free for newcomers: below this many free, each newcomer ends a connection.
        size_t room;
        /// A request that has not been answered this long after it began may be ended for a newcomer: a game's
        /// arrives whole at once, and its call takes its turn well within this.
        Clock::duration slow = std::chrono::seconds(1);
    };

    /// One connection's place.
    class Place {
    private:
        friend class ConnectionPlaces;
        /// Those that may be ended come first, cheapest to end first.
        enum class State { Fresh, Between, Asking, Answered, Ended };
        static constexpr size_t ENDABLE = 3;

        Place(int socket, uint64_t holder, Clock::time_point since) : socket(socket), holder(holder), since(since) {}

        const int socket;
        const uint64_t holder;
        State state = State::Fresh;
        bool hasRequested = false;
        /// When it came into its state: when it came in, when its last reply went, or when its request began.
        Clock::time_point since;
        /// Its neighbours among the places of its holder in the same state, which may be ended oldest first.
        Place* older = nullptr;
        Place* newer = nullptr;
    };

    ConnectionPlaces(Limits limits, ArrivalPace::Allowance pace) : limits(limits), pace(pace) {}
    ~ConnectionPlaces();
    ConnectionPlaces(const ConnectionPlaces&) = delete;
    ConnectionPlaces& operator=(const ConnectionPlaces&) = delete;

    /// Whether a connection from `address` may come in, after making room for it. Any thread may ask.
    bool Admits(std::optional<uint32_t> address, Clock::time_point now = Clock::now());
    Place* Take(int socket, std::optional<uint32_t> address, Clock::time_point now = Clock::now());
    /// A request has begun on the connection; its reply has begun; or its reply has gone and it waits for the next.
    /// The first request pays back what the connection's arrival cost its address.
    void Begin(Place* place, Clock::time_point now = Clock::now());
    void Answer(Place* place);
    void Finish(Place* place, Clock::time_point now = Clock::now());
    /// Must come before the socket is closed: the socket is never touched afterwards.
    void Leave(Place* place);

    size_t Held() const;

private:
    /// The oldest and the newest of a holder's places in one state.
    struct Line {
        Place* oldest = nullptr;
        Place* newest = nullptr;
    };
    /// How many places an address holds, then how old the oldest of them in a state is (as the negated count of its
    /// time, so that the greatest comes first), then the holder: the greatest is ended from first.
    using Rank = std::tuple<size_t, Clock::rep, uint64_t>;
    struct Holder {
        size_t held = 0;
        std::array<Line, Place::ENDABLE> lines;
        std::array<std::optional<Rank>, Place::ENDABLE> ranks;
    };

    /// Shuts down the socket of a connection that should make way for a newcomer whose address holds
    /// `newcomerHolds`, in one of the states from `first` to `last`, and counts its place free: whether there was one.
    bool EndOne(size_t newcomerHolds, Place::State first, Place::State last, Clock::time_point now);
    /// The same for a newcomer from the holder's own address, of the places that made no request or wait for the next.
    bool EndOwn(Holder& holder);
    void Move(Place& place, Place::State to, Clock::time_point now);
    /// Puts the place last among its holder's places in its state, or takes it out.
    void Link(Place& place, Holder& holder);
    void Unlink(Place& place, Holder& holder);
    void Rerank(uint64_t key, Holder& holder);
    void Free(Place& place);

    const Limits limits;
    ArrivalPace pace;
    mutable std::mutex mutex;
    std::unordered_set<Place*> places;
    std::unordered_map<uint64_t, Holder> holders;
    std::array<std::set<Rank>, Place::ENDABLE> ranked;
    size_t held = 0;
};

}  // namespace glintrove::backend
