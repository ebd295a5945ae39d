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

    /// Packets sent while connecting leave as soon as the connection stands. What the connection has not taken yet
    /// waits here, in order. A packet with a `key` sets whole the state that the key names: it replaces one of the same
    /// key that still waits, which then never leaves, and the result says so. It takes the place of the newest, so it
    /// never goes ahead of a packet sent before it.
    bool Send(std::string packet, std::string key = {});
    Arrivals Receive();
    int RoundTripMs() const;

private:
    class Connection;

    std::unique_ptr<Connection> connection;
};

}  // namespace glintrove
