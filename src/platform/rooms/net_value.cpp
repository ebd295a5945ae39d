/*
 * Applies property changes to a map: a std::monostate erases its key, and other values are
 * inserted or overwrite.
 */
#include "platform/rooms/net_value.h"

namespace glintrove {

void MergeProperties(NetProperties& properties, const NetProperties& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            properties.erase(key);
        } else {
            properties.insert_or_assign(key, value);
        }
    }
}

}  // namespace glintrove
