/*
 * Gathers a body under its mutex. Reserve and Take both grow the buffer through Grow, which asks
 * the shared allowance first, and GiveWay empties it on the allowance's demand.
 */
#include "backend/api/request_body.h"

#include <sys/socket.h>

#include <algorithm>

namespace glintrove::backend {

bool RequestBody::Reserve(size_t bytes) {
    const std::lock_guard lock(mutex);
    return Grow(bytes);
}

bool RequestBody::Take(std::string_view bytes) {
    const std::lock_guard lock(mutex);
    const size_t size = text.size() + bytes.size();
    // Doubling keeps reallocations few, within the cap: outgrowing 300 KiB asks for 512, not 600.
    if (hasGivenWay || size > MOST_BYTES ||
        (size > text.capacity() && !Grow(std::min(std::max(size, 2 * text.capacity()), MOST_BYTES))))
        return false;
    text.append(bytes);
    return true;
}

void RequestBody::Drop() {
    {
        const std::lock_guard lock(mutex);
        std::string().swap(text);
    }
    allowance.Release(*this);
}

bool RequestBody::Grow(size_t bytes) {
    // Only bytes beyond the free ones count: 20 KiB holds 4.
    if (!allowance.Hold(*this, bytes > FREE_BYTES ? bytes - FREE_BYTES : 0)) return false;
    text.reserve(bytes);
    return true;
}

bool RequestBody::GiveWay() {
    // Never waits, so a body in use is passed over.
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) return false;
    hasGivenWay = true;
    shutdown(socket, SHUT_RDWR);
    std::string().swap(text);
    return true;
}

}  // namespace glintrove::backend
