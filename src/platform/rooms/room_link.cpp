#include "platform/rooms/room_link.h"

#include <enet/enet.h>

#include <charconv>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/rooms/room_host.h"
#include "platform/rooms/wire.h"

namespace glintrove {
namespace {

constexpr std::chrono::milliseconds KEEP_ALIVE_INTERVAL{50};
constexpr uint32_t GOODBYE_WAIT_MS = 100;
/// ENet is handed the next packet while less than this of what it was handed is unacknowledged. ENet carries no more
/// than its window a round trip, so what it holds beyond that only waits, and it would carry every write that a newer
/// one made pointless; what waits here instead is replaced by the newer write.
constexpr size_t MAX_UNACKNOWLEDGED_BYTES = MAX_PACKET_BYTES;

/// Counts down what ENet holds once it is done with a packet: acknowledged, or dropped with the connection.
void OnPacketFreed(ENetPacket* packet) {
    *static_cast<size_t*>(packet->userData) -= packet->dataLength;
}

std::optional<ENetAddress> Resolve(const std::string& hostAndPort) {
    const size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    ENetAddress address{};
    const char* end = hostAndPort.data() + hostAndPort.size();
    const auto port = std::from_chars(hostAndPort.data() + colon + 1, end, address.port);
    if (port.ec != std::errc() || port.ptr != end) return std::nullopt;
    if (enet_address_set_host(&address, hostAndPort.substr(0, colon).c_str()) != 0) return std::nullopt;
    return address;
}

}  // namespace

class RoomLink::Connection {
public:
    explicit Connection(const std::string& hostAndPort) {
        enet_initialize();
        const auto address = Resolve(hostAndPort);
        if (address) host.reset(CreateRoomHost(nullptr, 1));
        if (host) peer = enet_host_connect(host.get(), &*address, 1, 0);
        if (!peer) {
            arrivals.end = address ? DisconnectCause::CannotConnect : DisconnectCause::BadAddress;
            return;
        }
        enet_peer_timeout(peer, 0, SILENCE_TIMEOUT_MS, SILENCE_TIMEOUT_MS);
        enet_host_flush(host.get());
        keepAlive = std::jthread([this](const std::stop_token& stop) { KeepAlive(stop); });
    }

    ~Connection() {
        keepAlive = {};
        if (!peer) return;
        if (isConnected) AwaitDelivery();
        if (peer) enet_peer_disconnect_now(peer, GOODBYE);
    }

    bool Send(std::string packet, std::string key) {
        const std::scoped_lock lock(mutex);
        bool replaced = false;
        if (const auto older = key.empty() ? waitingKeys.end() : waitingKeys.find(key); older != waitingKeys.end()) {
            outbox.erase(older->second);
            waitingKeys.erase(older);
            replaced = true;
        }
        outbox.push_back({std::move(packet), key});
        if (!key.empty()) waitingKeys.emplace(std::move(key), std::prev(outbox.end()));
        Flush();
        return replaced;
    }

    Arrivals Receive() {
        const std::scoped_lock lock(mutex);
        Service();
        return std::exchange(arrivals, {});
    }

    int RoundTripMs() {
        const std::scoped_lock lock(mutex);
        return peer ? static_cast<int>(peer->roundTripTime) : 0;
    }

private:
    void KeepAlive(const std::stop_token& stop) {
        std::condition_variable_any sleep;
        std::unique_lock lock(mutex);
        while (!sleep.wait_for(lock, stop, KEEP_ALIVE_INTERVAL, [&] { return stop.stop_requested(); })) Service();
    }

    void Service(uint32_t waitMs = 0) {
        ENetEvent event{};
        while (peer && enet_host_service(host.get(), &event, waitMs) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                isConnected = true;
                Flush();
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                arrivals.packets.emplace_back(reinterpret_cast<const char*>(event.packet->data),
                                              event.packet->dataLength);
                enet_packet_destroy(event.packet);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                const auto lost =
                    event.data == GOODBYE ? DisconnectCause::ClosedByService : DisconnectCause::ClientTimeout;
                arrivals.end = isConnected ? lost : DisconnectCause::CannotConnect;
                peer = nullptr;
            }
        }
        // The service may have acknowledged what ENet held.
        Flush();
    }

    /// Hands ENet what waits, as far as it may take it.
    void Flush() {
        if (!peer || !isConnected) return;
        bool handed = false;
        for (; !outbox.empty() && unacknowledged < MAX_UNACKNOWLEDGED_BYTES; outbox.pop_front(), handed = true) {
            const Waiting& next = outbox.front();
            if (!next.key.empty()) waitingKeys.erase(next.key);
            ENetPacket* packet = enet_packet_create(next.bytes.data(), next.bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            if (enet_peer_send(peer, 0, packet) != 0) {
                enet_packet_destroy(packet);
                continue;
            }
            packet->userData = &unacknowledged;
            packet->freeCallback = OnPacketFreed;
            unacknowledged += packet->dataLength;
        }
        if (handed) enet_host_flush(host.get());
    }

    /// The service discards what it has not handled when a goodbye comes, so the last packets get a moment.
    void AwaitDelivery() {
        ENetEvent event{};
        for (uint32_t waited = 0; peer && (unacknowledged > 0 || !outbox.empty()) && waited < GOODBYE_WAIT_MS;
             ++waited) {
            if (enet_host_service(host.get(), &event, 1) > 0) {
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer = nullptr;
                enet_packet_destroy(event.packet);
            }
            Flush();
        }
    }

    /// A packet that waits to be handed to ENet, and the key of the state that it sets whole, if any.
    struct Waiting {
        std::string bytes;
        std::string key;
    };

    std::mutex mutex;
    /// What ENet holds of the packets that it was handed, until the service acknowledges them; it outlives the host,
    /// which drops what it holds as it ends.
    size_t unacknowledged = 0;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, &enet_host_destroy};
    ENetPeer* peer = nullptr;
    bool isConnected = false;
    std::list<Waiting> outbox;
    std::map<std::string, std::list<Waiting>::iterator, std::less<>> waitingKeys;
    Arrivals arrivals;
    std::jthread keepAlive;
};

RoomLink::RoomLink(const std::string& address) : connection(std::make_unique<Connection>(address)) {}

RoomLink::~RoomLink() = default;

bool RoomLink::Send(std::string packet, std::string key) {
    return connection->Send(std::move(packet), std::move(key));
}

RoomLink::Arrivals RoomLink::Receive() {
    return connection->Receive();
}

int RoomLink::RoundTripMs() const {
    return connection->RoundTripMs();
}

}  // namespace glintrove
