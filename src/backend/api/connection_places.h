#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "backend/api/arrival_pace.h"

namespace glintrove::backend {

/// Who may open a connection, and who holds the server's places for them. Each address comes in at the pace that it
/// is given, free of the connections that went on to make a request, and may hold a share of the places. When few
/// are left, each newcomer ends one that is not in the middle of a request: first those that have made none, from
/// the address that holds the most and oldest first, then those kept open between requests. So whoever fills the
/// places, a newcomer finds one, and what a peer is being answered is never cut short.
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
        enum class State { Unused, InRequest, Between, Ended };
        bool hasRequested = false;

        Place(int socket, std::optional<uint32_t> address, Clock::time_point since)
            : socket(socket), address(address), since(since) {}

        const int socket;
        const std::optional<uint32_t> address;
        const Clock::time_point since;
        State state = State::Unused;
    };

    ConnectionPlaces(Limits limits, ArrivalPace::Allowance pace) : limits(limits), pace(pace) {}
    ~ConnectionPlaces();
    ConnectionPlaces(const ConnectionPlaces&) = delete;
    ConnectionPlaces& operator=(const ConnectionPlaces&) = delete;

    /// Whether a connection from `address` may come in, after making room for it. Any thread may ask.
    bool Admits(std::optional<uint32_t> address, Clock::time_point now = Clock::now());
    Place* Take(int socket, std::optional<uint32_t> address, Clock::time_point now = Clock::now());
    /// A request has begun on the connection, or its reply has gone and it waits for the next. The first request
    /// pays back what the connection's arrival cost its address.
    void Begin(Place* place);
    void Finish(Place* place);
    /// Must come before the socket is closed: the socket is never touched afterwards.
    void Leave(Place* place);

    size_t Held() const;

private:
    /// Shuts down the socket of the connection that should make way, if there is one, and counts its place free.
    bool EndOne();
    void Free(Place& place);

    const Limits limits;
    ArrivalPace pace;
    mutable std::mutex mutex;
    std::unordered_set<Place*> places;
    std::unordered_map<uint32_t, size_t> perAddress;
    size_t held = 0;
};

}  // namespace glintrove::backend
