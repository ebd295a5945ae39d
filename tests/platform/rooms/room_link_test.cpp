/*
 * Lets RoomLinks connect one after another to an ENet host in the same process and checks that
 * each brings a different connection id. The host's side can tell, since the connecting end picks
 * the id and it then shows in the event's peer.
 */
#include "platform/rooms/room_link.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <set>

namespace glintrove {
namespace {

TEST(RoomLink, EachConnectionBearsAnIdOfItsOwn) {
    // Links made one after another, within a second and likely in the same memory, as a game that reconnects makes
    // them.
    constexpr int LINKS = 8;
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    ENetHost* service = enet_host_create(&address, LINKS, 1, 0, 0);
    ASSERT_TRUE(service);
    // Both ends must use the same checksum, or the host drops the link's packets.
    service->checksum = enet_crc32;
    std::set<uint32_t> ids;
    for (int link = 0; link < LINKS; ++link) {
        // The address was left with port 0, so the system chose a free port, which is read back
        // here.
        const RoomLink connection(fmt::format("127.0.0.1:{}", service->address.port));
        ENetEvent event{};
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             std::chrono::steady_clock::now() < deadline && event.type != ENET_EVENT_TYPE_CONNECT;) {
            if (enet_host_service(service, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
        ASSERT_EQ(event.type, ENET_EVENT_TYPE_CONNECT);
        // Read before enet_peer_reset, which clears the peer and frees its place.
        ids.insert(event.peer->connectID);
        enet_peer_reset(event.peer);
    }
    EXPECT_EQ(ids.size(), size_t{LINKS});
    enet_host_destroy(service);
}

}  // namespace
}  // namespace glintrove
