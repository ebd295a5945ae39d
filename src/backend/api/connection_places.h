#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "backend/api/arrival_pace.h"

namespace glintrove::backend {

/// Who may open a connection, and who holds the server's places for them. Each address comes in at the pace that it
/// is given, free of the connections that went on to make a request, and may hold a share of the places. When few
/// are left, each newcomer ends a connection of the address that holds the most, if that holds more than the
/// newcomer's own and more than an even share of the places among the addresses present: one that has made no
/// request or is kept open between requests, oldest first; and when none is left, any of its connections, whatever
/// it is doing: one that has made no request, then one between requests, then a request still arriving or waiting,
/// then a reply being sent, oldest first. A connection of an address within an even share is never ended for
/// another's newcomer. A newcomer of an address that holds its share, or that finds none to give way, takes the place
/// of one of the address's own that waits. So whoever fills the places, a newcomer finds one, and an address pays for
/// everything it holds. Each step costs the same however many places are held.
class ConnectionPlaces {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        size_t places;
        size_t perAddress;
        /// The places kept free for newcomers: below this many free, each newcomer ends a connection.
        size_t room;
    };

    /// One connection's place.
    class Place {
    private:
        friend class ConnectionPlaces;
        /// In the order in which an address's connections are ended: what loses least first.
        enum class State { Fresh, Between, Asking, Answered, Ended };
        static constexpr size_t LINES = 4;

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
    struct Holder {
        size_t held = 0;
        std::array<Line, Place::LINES> lines;
    };
    /// How many places a holder holds, then the holder: the greatest gives way first.
    using Rank = std::pair<size_t, uint64_t>;

    /// Whether `holds` places are more than an even share among `present` holders.
    bool IsBeyondShare(size_t holds, size_t present) const { return holds * present > limits.places; }
    /// Makes way for a newcomer of `newcomer`, which holds `newcomerHolds` of the `present` holders' places: ends the
    /// oldest connection in one of the states from `first` to `last` of the holder that holds most and may give way,
    /// looking at as many holders as `looked`. Whether it ended one.
    bool EndFor(uint64_t newcomer, size_t newcomerHolds, size_t present, Place::State last, size_t looked);
    /// The same for a newcomer from the holder's own address, of the places that made no request or wait for the next.
    bool EndOwn(Holder& holder);
    /// Shuts down the place's socket and counts the place free.
    void End(Place& place);
    void Move(Place& place, Place::State to, Clock::time_point now);
    /// Puts the place last among its holder's places in its state, or takes it out.
    void Link(Place& place, Holder& holder);
    void Unlink(Place& place, Holder& holder);
    /// Changes what the holder holds by `change`, and where it ranks.
    void Count(uint64_t key, Holder& holder, int change);
    void Free(Place& place);

    const Limits limits;
    ArrivalPace pace;
    mutable std::mutex mutex;
    std::unordered_set<Place*> places;
    std::unordered_map<uint64_t, Holder> holders;
    std::set<Rank> ranked;
    size_t held = 0;
};

}  // namespace glintrove::backend
