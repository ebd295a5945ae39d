#pragma once

#include <memory>
#include <optional>

#include "platform/rooms/room_state.h"

namespace glintrove {

/// One connection to the room service, carrying whole packets reliably and in order. A small thread answers the
/// service's pings, so that a long frame does not count as a vanished player.
class RoomLink {
public:
    struct Arrivals {
        std::vector<std::string> packets;
        /// Set once the connection has failed or ended, after the packets that came before.
        std::optional<DisconnectCause> end;
    };

    /// Starts connecting to "host:port". A failure is reported by Receive.
    explicit RoomLink(const std::string& address);
    /// Says goodbye after whatever is still on its way.
    ~RoomLink();

    /// Packets sent while connecting leave as soon as the connection stands.
    void Send(std::string packet);
    Arrivals Receive();
    int RoundTripMs() const;

private:
    class Connection;

    std::unique_ptr<Connection> connection;
};

}  // namespace glintrove
