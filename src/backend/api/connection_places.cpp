#include "backend/api/connection_places.h"

#include <sys/socket.h>

#include <tuple>

namespace glintrove::backend {

ConnectionPlaces::~ConnectionPlaces() {
    for (Place* each : places) delete each;
}

bool ConnectionPlaces::Admits(std::optional<uint32_t> address, Clock::time_point now) {
    if (address && !pace.Admits(*address, now)) return false;
    const std::lock_guard lock(mutex);
    if (address) {
        const auto holding = perAddress.find(*address);
        if (holding != perAddress.end() && holding->second >= limits.perAddress) return false;
    }
    if (held + limits.room >= limits.places) EndOne();
    return held < limits.places;
}

ConnectionPlaces::Place* ConnectionPlaces::Take(int socket, std::optional<uint32_t> address, Clock::time_point now) {
    auto* taken = new Place(socket, address, now);
    const std::lock_guard lock(mutex);
    places.insert(taken);
    ++held;
    if (address) ++perAddress[*address];
    return taken;
}

void ConnectionPlaces::Begin(Place* place) {
    {
        const std::lock_guard lock(mutex);
        if (place->state != Place::State::Ended) place->state = Place::State::InRequest;
        if (std::exchange(place->hasRequested, true) || !place->address) return;
    }
    pace.Repay(*place->address);
}

void ConnectionPlaces::Finish(Place* place) {
    const std::lock_guard lock(mutex);
    if (place->state != Place::State::Ended) place->state = Place::State::Between;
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

bool ConnectionPlaces::EndOne() {
    Place* chosen = nullptr;
    // Lowest first: whether it has made a request, then how few its address holds, then how recent it is.
    const auto rank = [&](const Place& place) {
        const size_t holding = place.address ? perAddress.at(*place.address) : 0;
        return std::tuple(place.state == Place::State::Between, -static_cast<ptrdiff_t>(holding), place.since);
    };
    for (Place* each : places) {
        if (each->state == Place::State::InRequest || each->state == Place::State::Ended) continue;
        if (!chosen || rank(*each) < rank(*chosen)) chosen = each;
    }
    if (!chosen) return false;
    shutdown(chosen->socket, SHUT_RDWR);
    Free(*chosen);
    return true;
}

void ConnectionPlaces::Free(Place& place) {
    if (std::exchange(place.state, Place::State::Ended) == Place::State::Ended) return;
    --held;
    if (place.address && --perAddress[*place.address] == 0) perAddress.erase(*place.address);
}

}  // namespace glintrove::backend
