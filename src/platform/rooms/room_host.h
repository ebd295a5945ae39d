#pragma once

#include <enet/enet.h>

namespace glintrove {

/// An ENet host as either end of a room link makes it, for that many connections, bound to `address` or to any free
/// port when null; null when that fails. Each datagram bears a checksum seeded with its connection's own id, and the
/// ids that it gives its connections come from the system's random source, so that nobody can work them out.
ENetHost* CreateRoomHost(const ENetAddress* address, size_t connections);

}  // namespace glintrove
