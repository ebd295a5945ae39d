#include "platform/rooms/room_host.h"

#include <sys/random.h>

namespace glintrove {

ENetHost* CreateRoomHost(const ENetAddress* address, size_t connections) {
    ENetHost* host = enet_host_create(address, connections, 1, 0, 0);
    if (!host) return nullptr;
    host->checksum = enet_crc32;
    // ENet would seed it with the host's address in memory and the time of day.
    if (getrandom(&host->randomSeed, sizeof host->randomSeed, 0) != sizeof host->randomSeed) {
        enet_host_destroy(host);
        return nullptr;
    }
    return host;
}

}  // namespace glintrove
