#include "backend/api/request_body.h"

#include <algorithm>

namespace glintrove::backend {

bool RequestBody::Reserve(size_t bytes) {
    const size_t needed = bytes > FREE_BYTES ? bytes - FREE_BYTES : 0;
    if (needed > taken) {
        if (shared.fetch_add(needed - taken) + (needed - taken) > SHARED_BYTES) {
            shared -= needed - taken;
            return false;
        }
        taken = needed;
    }
    text.reserve(bytes);
    return true;
}

bool RequestBody::Take(std::string_view bytes) {
    const size_t size = text.size() + bytes.size();
    if (size > MOST_BYTES ||
        (size > text.capacity() && !Reserve(std::min(std::max(size, 2 * text.capacity()), MOST_BYTES))))
        return false;
    text.append(bytes);
    return true;
}

}  // namespace glintrove::backend
