/*
 * Decides which connections come in and which are ended for them, and keeps the count of held
 * places right. A connection is admitted, takes its place, goes through Begin, Answer and Finish
 * with its requests, and leaves. Each holder has a list of places per state, and `ranked` orders
 * the holders by what they hold, so that choosing whom to end needs no search through all places.
 * An ended place is no longer counted but stays allocated until Leave.
 */
#include "backend/api/connection_places.h"

#include <sys/socket.h>

namespace glintrove::backend {
namespace {

/// The holder of the connections that come from no address of their own.
constexpr uint64_t NO_ADDRESS = uint64_t{1} << 32;
/// How many of the addresses holding most are looked at for a connection that waits, while some places are free.
constexpr size_t LOOKED_AT = 8;

// IPv4 addresses fill the low 32 bits, so 2^32 can equal none of them.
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
    const uint64_t key = KeyOf(address);
    const auto holder = holders.find(key);
    const size_t holds = holder != holders.end() ? holder->second.held : 0;
    const size_t present = holders.size() + (holds == 0 ? 1 : 0);
    // An address at its share makes room among its own: a connection that waits for its next request, or one that
    // has made none.
    if (address && holds >= limits.perAddress && !EndOwn(holder->second)) return false;
    // With 100 places and a room of 10, this begins at 90 held. Its result is not needed, since
    // places may still be free.
    if (held + limits.room >= limits.places) EndFor(key, holds, present, Place::State::Between, LOOKED_AT);
    // Newcomers admitted at once may come in together beyond the places, and the next makes room for all of them.
    while (held >= limits.places && EndFor(key, holds, present, Place::State::Answered, 1)) {
    }
    // When no other address may give way, the newcomer's own does, as it does at its share.
    if (const auto own = holders.find(key); held >= limits.places && own != holders.end()) EndOwn(own->second);
    // Nothing is reserved here: the place counts only from Take on.
    return held < limits.places;
}

ConnectionPlaces::Place* ConnectionPlaces::Take(int socket, std::optional<uint32_t> address, Clock::time_point now) {
    auto* taken = new Place(socket, KeyOf(address), now);
    const std::lock_guard lock(mutex);
    places.insert(taken);
    ++held;
    Holder& holder = holders[taken->holder];
    Count(taken->holder, holder, +1);
    Link(*taken, holder);
    return taken;
}

void ConnectionPlaces::Begin(Place* place, Clock::time_point now) {
    {
        const std::lock_guard lock(mutex);
        if (place->state != Place::State::Ended) Move(*place, Place::State::Asking, now);
        // The exchange marks the first request, so that later ones on the same connection pay
        // nothing back.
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
        // Does nothing when the place was ended before, so that it is not counted off twice.
        Free(*place);
        places.erase(place);
    }
    delete place;
}

size_t ConnectionPlaces::Held() const {
    const std::lock_guard lock(mutex);
    return held;
}

// Holders are walked from the greatest down, so the first that holds too little ends the search:
// those after it hold no more. With 100 places and 4 present, 26 held is beyond the share (104 >
// 100) and 25 is not. It must return right after End, which changes `ranked` under the iterator.
bool ConnectionPlaces::EndFor(uint64_t newcomer, size_t newcomerHolds, size_t present, Place::State last,
                              size_t looked) {
    for (auto rank = ranked.rbegin(); rank != ranked.rend() && looked > 0; ++rank) {
        const auto [holds, key] = *rank;
        if (key == newcomer) continue;
        if (holds <= newcomerHolds || !IsBeyondShare(holds, present)) return false;
        --looked;
        const Holder& holder = holders.at(key);
        for (size_t state = 0; state <= IndexOf(last); ++state) {
            if (Place* oldest = holder.lines[state].oldest) {
                End(*oldest);
                return true;
            }
        }
    }
    return false;
}

// Connections between requests go before fresh ones, the reverse of EndFor, and requests under way
// are spared. Ending the last place erases `holder`, so a caller must not use it afterwards.
bool ConnectionPlaces::EndOwn(Holder& holder) {
    for (const Place::State state : {Place::State::Between, Place::State::Fresh}) {
        if (Place* oldest = holder.lines[IndexOf(state)].oldest) {
            End(*oldest);
            return true;
        }
    }
    return false;
}

void ConnectionPlaces::End(Place& place) {
    // Shuts down without closing: the descriptor stays with whoever calls Leave, so its number
    // cannot be reused meanwhile.
    shutdown(place.socket, SHUT_RDWR);
    Free(place);
}

void ConnectionPlaces::Move(Place& place, Place::State to, Clock::time_point now) {
    Holder& holder = holders.at(place.holder);
    // Must come before the state changes, since the state picks the line to take the place from.
    Unlink(place, holder);
    place.state = to;
    place.since = now;
    Link(place, holder);
}

void ConnectionPlaces::Link(Place& place, Holder& holder) {
    // Ended has index 4, equal to LINES, and so no line.
    if (IndexOf(place.state) >= Place::LINES) return;
    Line& line = holder.lines[IndexOf(place.state)];
    place.older = line.newest;
    (line.newest ? line.newest->newer : line.oldest) = &place;
    line.newest = &place;
}

void ConnectionPlaces::Unlink(Place& place, Holder& holder) {
    if (IndexOf(place.state) >= Place::LINES) return;
    Line& line = holder.lines[IndexOf(place.state)];
    (place.older ? place.older->newer : line.oldest) = place.newer;
    (place.newer ? place.newer->older : line.newest) = place.older;
    place.older = place.newer = nullptr;
}

void ConnectionPlaces::Count(uint64_t key, Holder& holder, int change) {
    // The old pair must go before the count changes: from 3 to 2, {3, key} is erased and {2, key}
    // inserted.
    if (holder.held > 0) ranked.erase({holder.held, key});
    holder.held += change;
    if (holder.held > 0) ranked.insert({holder.held, key});
}

void ConnectionPlaces::Free(Place& place) {
    if (place.state == Place::State::Ended) return;
    const auto holder = holders.find(place.holder);
    Unlink(place, holder->second);
    place.state = Place::State::Ended;
    --held;
    Count(place.holder, holder->second, -1);
    // Admits takes the size of this map for the number of holders present, so one that holds
    // nothing must not stay in it.
    if (holder->second.held == 0) holders.erase(holder);
}

}  // namespace glintrove::backend
