#include "platform/rooms/room_link.h"

#include <enet/enet.h>

#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/rooms/room_host.h"
#include "platform/rooms/wire.h"

namespace glintrove {
namespace {

constexpr std::chrono::milliseconds KEEP_ALIVE_INTERVAL{50};
constexpr uint32_t GOODBYE_WAIT_MS = 100;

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
        enet_peer_disconnect_now(peer, GOODBYE);
    }

    void Send(std::string packet) {
        const std::scoped_lock lock(mutex);
        outbox.push_back(std::move(packet));
        Flush();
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
    }

    void Flush() {
        if (!peer || !isConnected) return;
        for (const std::string& bytes : std::exchange(outbox, {})) {
            ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
        }
        enet_host_flush(host.get());
    }

    /// The service discards what it has not handled when a goodbye comes, so the last packets get a moment.
    void AwaitDelivery() {
        ENetEvent event{};
        for (uint32_t waited = 0; peer->reliableDataInTransit > 0 && waited < GOODBYE_WAIT_MS; ++waited) {
            if (enet_host_service(host.get(), &event, 1) > 0) enet_packet_destroy(event.packet);
        }
    }

    std::mutex mutex;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, &enet_host_destroy};
    ENetPeer* peer = nullptr;
    bool isConnected = false;
    std::vector<std::string> outbox;
    Arrivals arrivals;
    std::jthread keepAlive;
};

RoomLink::RoomLink(const std::string& address) : connection(std::make_unique<Connection>(address)) {}

RoomLink::~RoomLink() = default;

void RoomLink::Send(std::string packet) {
    connection->Send(std::move(packet));
}

RoomLink::Arrivals RoomLink::Receive() {
    return connection->Receive();
}

int RoomLink::RoundTripMs() const {
    return connection->RoundTripMs();
}

}  // namespace glintrove
