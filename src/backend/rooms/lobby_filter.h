#pragma once

#include <optional>

#include "platform/rooms/room_state.h"

namespace glintrove::backend {

/// The condition of a random join: empty, or one comparison of a lobby property with a whole number, as in "C0 <= 3".
class LobbyFilter {
public:
    /// Nothing for any other text.
    static std::optional<LobbyFilter> Parse(std::string_view text);

    bool Accepts(const RoomState& room) const;

private:
    std::string property;
    int32_t bound = 0;
    bool acceptsLess = false;
    bool acceptsEqual = false;
    bool acceptsGreater = false;
};

}  // namespace glintrove::backend
