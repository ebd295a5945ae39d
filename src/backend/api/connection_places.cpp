#include "backend/api/connection_places.h"

#include <sys/socket.h>

namespace glintrove::backend {
namespace {

/// The holder of the connections that come from no address of their own.
constexpr uint64_t NO_ADDRESS = uint64_t{1} << 32;
/// How many addresses' oldest requests are looked at for a slow one: those of the addresses holding most.
constexpr size_t LOOKED_AT = 8;

uint64_t KeyOf(std::optional<uint32_t> address) {
    return address ? *address : NO_ADDRESS;
}

size_t IndexOf(auto state) {
    return static_cast<size_t>(state);
}

}  // namespace

ConnectionPlaces::~ConnectionPlaces() {
    for (Place* each : places) delete each;
}

bool ConnectionPlaces::Admits(std::optional<uint32_t> address, Clock::time_point now) {
    if (address && !pace.Admits(*address, now)) return false;
    const std::lock_guard lock(mutex);
    const auto holder = holders.find(KeyOf(address));
    const size_t holds = holder != holders.end() ? holder->second.held : 0;
    // An address at its share makes room among its own: a connection that waits for its next request, or one that
    // has made none.
    if (address && holds >= limits.perAddress && !EndOwn(holder->second)) return false;
    if (held + limits.room >= limits.places) EndOne(holds, Place::State::Fresh, Place::State::Between, now);
    // Newcomers admitted at once may come in together beyond the places, and the next makes room for all of them.
    while (held >= limits.places && EndOne(holds, Place::State::Fresh, Place::State::Asking, now)) {
    }
    return held < limits.places;
}

ConnectionPlaces::Place* ConnectionPlaces::Take(int socket, std::optional<uint32_t> address, Clock::time_point now) {
    auto* taken = new Place(socket, KeyOf(address), now);
    const std::lock_guard lock(mutex);
    places.insert(taken);
    ++held;
    Holder& holder = holders[taken->holder];
    ++holder.held;
    Link(*taken, holder);
    Rerank(taken->holder, holder);
    return taken;
}

void ConnectionPlaces::Begin(Place* place, Clock::time_point now) {
    {
        const std::lock_guard lock(mutex);
        if (place->state != Place::State::Ended) Move(*place, Place::State::Asking, now);
        if (std::exchange(place->hasRequested, true) || place->holder == NO_ADDRESS) return;
    }
    pace.Repay(static_cast<uint32_t>(place->holder));
}

void ConnectionPlaces::Answer(Place* place) {
    const std::lock_guard lock(mutex);
    if (place->state == Place::State::Asking) Move(*place, Place::State::Answered, place->since);
}

void ConnectionPlaces::Finish(Place* place, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (place->state != Place::State::Ended) Move(*place, Place::State::Between, now);
}

void ConnectionPlaces::Leave(Place* place) {
    {
        const std::lock_guard lock(mutex);
        Free(*place);
        places.erase(place);
    }
    delete place;
}

size_t ConnectionPlaces::Held() const {
    const std::lock_guard lock(mutex);
    return held;
}

bool ConnectionPlaces::EndOne(size_t newcomerHolds, Place::State first, Place::State last, Clock::time_point now) {
    for (size_t state = IndexOf(first); state <= IndexOf(last); ++state) {
        size_t looked = 0;
        for (auto rank = ranked[state].rbegin();
             rank != ranked[state].rend() && std::get<0>(*rank) > newcomerHolds && looked < LOOKED_AT;
             ++rank, ++looked) {
            Place& oldest = *holders.at(std::get<2>(*rank)).lines[state].oldest;
            if (oldest.state == Place::State::Asking && now - oldest.since < limits.slow) continue;
            shutdown(oldest.socket, SHUT_RDWR);
            Free(oldest);
            return true;
        }
    }
    return false;
}

bool ConnectionPlaces::EndOwn(Holder& holder) {
    for (const Place::State state : {Place::State::Between, Place::State::Fresh}) {
        if (Place* oldest = holder.lines[IndexOf(state)].oldest) {
            shutdown(oldest->socket, SHUT_RDWR);
            Free(*oldest);
            return true;
        }
    }
    return false;
}

void ConnectionPlaces::Move(Place& place, Place::State to, Clock::time_point now) {
    Holder& holder = holders.at(place.holder);
    Unlink(place, holder);
    place.state = to;
    place.since = now;
    Link(place, holder);
    Rerank(place.holder, holder);
}

void ConnectionPlaces::Link(Place& place, Holder& holder) {
    if (IndexOf(place.state) >= Place::ENDABLE) return;
    Line& line = holder.lines[IndexOf(place.state)];
    place.older = line.newest;
    (line.newest ? line.newest->newer : line.oldest) = &place;
    line.newest = &place;
}

void ConnectionPlaces::Unlink(Place& place, Holder& holder) {
    if (IndexOf(place.state) >= Place::ENDABLE) return;
    Line& line = holder.lines[IndexOf(place.state)];
    (place.older ? place.older->newer : line.oldest) = place.newer;
    (place.newer ? place.newer->older : line.newest) = place.older;
    place.older = place.newer = nullptr;
}

void ConnectionPlaces::Rerank(uint64_t key, Holder& holder) {
    for (size_t state = 0; state < Place::ENDABLE; ++state) {
        if (const std::optional<Rank> rank = std::exchange(holder.ranks[state], std::nullopt))
            ranked[state].erase(*rank);
        if (const Place* oldest = holder.lines[state].oldest) {
            holder.ranks[state] = Rank(holder.held, -oldest->since.time_since_epoch().count(), key);
            ranked[state].insert(*holder.ranks[state]);
        }
    }
}

void ConnectionPlaces::Free(Place& place) {
    if (place.state == Place::State::Ended) return;
    const auto holder = holders.find(place.holder);
    Unlink(place, holder->second);
    place.state = Place::State::Ended;
    --held;
    --holder->second.held;
    Rerank(place.holder, holder->second);
    if (holder->second.held == 0) holders.erase(holder);
}

}  // namespace glintrove::backend
