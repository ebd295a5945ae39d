/*
 * Keeps count of the bytes that request bodies hold, in all and by address. `Hold` grants an
 * increase, calling on `MakeRoom` when the total would pass the bound, and `MakeRoom` has
 * `GiveWay` pick the bodies to drop. Changes to the counts go through `Count`, under the mutex
 * that the public methods lock.
 */
#include "backend/api/body_allowance.h"

#include "backend/api/request_body.h"

namespace glintrove::backend {

bool BodyAllowance::Hold(RequestBody& body, size_t wanted) {
    const std::lock_guard lock(mutex);
    if (body.hasGivenWay) return false;
    if (wanted <= body.taken) return true;
    const size_t needed = wanted - body.taken;
    if (held + needed > bytes) MakeRoom(body.address, needed);
    if (held + needed > bytes) return false;
    Count(body, wanted);
    return true;
}

void BodyAllowance::Release(RequestBody& body) {
    const std::lock_guard lock(mutex);
    if (body.taken > 0) Count(body, 0);
}

size_t BodyAllowance::Held() const {
    const std::lock_guard lock(mutex);
    return held;
}

void BodyAllowance::MakeRoom(uint32_t newcomer, size_t needed) {
    const auto own = addresses.find(newcomer);
    const size_t ownHolds = own != addresses.end() ? own->second.held : 0;
    const size_t present = addresses.size() + (ownHolds == 0 ? 1 : 0);
    for (bool isMade = true; isMade && held + needed > bytes;) {
        isMade = false;
        for (auto rank = ranked.rbegin(); rank != ranked.rend() && !isMade; ++rank) {
            const auto [holds, key] = *rank;
            if (key == newcomer) continue;
            // With 100 bytes, A at 70, B at 30 and a newcomer at 0, three are present: 70 * 3 >
            // 100, so A gives way. Later ranks hold no more, so the search can end here.
            if (holds <= ownHolds || holds * present <= bytes) return;
            isMade = GiveWay(addresses.at(key));
        }
    }
}

bool BodyAllowance::GiveWay(Address& address) {
    for (auto each = address.bodies.rbegin(); each != address.bodies.rend(); ++each) {
        RequestBody& body = *each->second;
        if (body.GiveWay()) {
            // This erases the visited entry and perhaps `address` itself, so neither may be used
            // afterwards.
            Count(body, 0);
            return true;
        }
    }
    return false;
}

void BodyAllowance::Count(RequestBody& body, size_t taken) {
    const auto found = addresses.try_emplace(body.address).first;
    Address& address = found->second;
    // Both sets are ordered by amount, so old entries must go before the amounts change, or they
    // would not be found.
    if (body.taken > 0) address.bodies.erase({body.taken, &body});
    if (address.held > 0) ranked.erase({address.held, body.address});
    address.held = address.held - body.taken + taken;
    held = held - body.taken + taken;
    body.taken = taken;
    if (taken > 0) address.bodies.insert({taken, &body});
    if (address.held > 0) {
        ranked.insert({address.held, body.address});
    } else {
        addresses.erase(found);
    }
}

}  // namespace glintrove::backend
