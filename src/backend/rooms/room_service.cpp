#include "backend/rooms/room_service.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

#include "backend/log_limiter.h"
#include "backend/rooms/room_hub.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/rooms/wire.h"

namespace glintrove::backend {
namespace {

constexpr size_t MAX_PEERS = 1024;
constexpr uint32_t WAKE_INTERVAL_MS = 20;
constexpr double HOUSEKEEPING_INTERVAL = 0.1;
constexpr int SOCKET_BUFFER_BYTES = 4 * 1024 * 1024;

/// What may wait for one peer: more than an honest master's burst of records, which the master's own game gets back
/// too, and little enough that all the members of a full room who stop reading stay within tens of megabytes. A peer
/// that lets more pile up is let go.
constexpr size_t MAX_WAITING_BYTES = 16 * MAX_PACKET_BYTES;

/// What ENet holds for one peer until it acknowledges it.
struct Waiting {
    size_t bytes = 0;
    /// Of each piece of a packet too long for one datagram, as ENet cuts it for this peer.
    size_t pieceBytes = 0;

    /// A packet's bytes and what ENet keeps beside them while it waits: the packet, and a command for each piece.
    size_t Cost(size_t packetBytes) const {
        const size_t pieces = packetBytes > pieceBytes ? (packetBytes + pieceBytes - 1) / pieceBytes : 1;
        return packetBytes + sizeof(ENetPacket) + pieces * sizeof(ENetOutgoingCommand);
    }
};

/// Counts down a peer's waiting bytes once ENet is done with a packet: delivered, or dropped with its connection.
void OnPacketFreed(ENetPacket* packet) {
    auto& waiting = *static_cast<Waiting*>(packet->userData);
    waiting.bytes -= waiting.Cost(packet->dataLength);
}

class NetworkPeer final : public RoomPeer {
public:
    /// `waiting` outlives every packet that ENet holds for the socket.
    NetworkPeer(ENetPeer* socket, Waiting& waiting, std::vector<ENetPeer*>& closing, double connected)
        : connected(connected), socket(socket), waiting(waiting), closing(closing) {
        waiting.pieceBytes = socket->mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    }

    void Send(const std::string& bytes) override {
        if (isClosing) return;
        const size_t cost = waiting.Cost(bytes.size());
        if (waiting.bytes + cost > MAX_WAITING_BYTES) {
            static LogLimiter slowPeers;
            if (const auto heldBack = slowPeers.Admit())
                Log::Warn("Closing a room client that let too much wait for it{}", LogLimiter::HeldBack(*heldBack));
            return Close();
        }
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        packet->userData = &waiting;
        packet->freeCallback = OnPacketFreed;
        waiting.bytes += cost;
        if (enet_peer_send(socket, 0, packet) == 0) return;
        enet_packet_destroy(packet);
        if (socket->state == ENET_PEER_STATE_CONNECTED) Close();
    }

    void Close() override {
        if (!std::exchange(isClosing, true)) closing.push_back(socket);
    }

    const double connected;

private:
    ENetPeer* socket;
    Waiting& waiting;
    std::vector<ENetPeer*>& closing;
    bool isClosing = false;
};

}  // namespace

class RoomService::Server {
public:
    Server(const std::string& listenAddress, uint16_t port) {
        enet_initialize();
        ENetAddress address{0, port};
        if (enet_address_set_host(&address, listenAddress.c_str()) == 0) {
            host.reset(enet_host_create(&address, MAX_PEERS, 1, 0, 0));
        }
        if (!host) throw std::runtime_error(fmt::format("cannot serve rooms on {}:{}", listenAddress, port));
        host->maximumPacketSize = MAX_PACKET_BYTES;
        host->maximumWaitingData = 4 * MAX_PACKET_BYTES;
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SOCKET_BUFFER_BYTES);
    }

    uint16_t Port() const { return host->address.port; }

    /// The hub, for another thread.
    template <class Work>
    auto WithHub(Work work) {
        const std::scoped_lock lock(hubAccess);
        return work(hub, Now());
    }

    void Run(const std::stop_token& stop) {
        double nextHousekeeping = 0;
        bool hadRooms = false;
        while (!stop.stop_requested()) {
            ENetEvent event{};
            const bool hasEvent = enet_host_service(host.get(), &event, WAKE_INTERVAL_MS) > 0;
            const std::scoped_lock lock(hubAccess);
            if (hasEvent) Handle(event);
            if (Now() >= nextHousekeeping) {
                nextHousekeeping = Now() + HOUSEKEEPING_INTERVAL;
                hub.ReleaseExpiredPlaces(Now());
                CloseSilentPeers();
            }
            while (!closing.empty()) {
                ENetPeer* socket = closing.back();
                closing.pop_back();
                enet_peer_disconnect_now(socket, GOODBYE);
                Forget(socket);
            }
            // No match is being played: what the matches' calls and downloads left freed on the threads that served
            // them goes back to the system, or each of those threads would keep its own share of it.
            if (std::exchange(hadRooms, hub.HasRooms()) && !hadRooms) GiveBackFreedMemory();
        }
        for (const auto& [socket, peer] : peers) enet_peer_disconnect_now(socket, GOODBYE);
    }

private:
    double Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); }

    void CloseSilentPeers() {
        for (auto& [socket, peer] : peers) {
            if (!peer.identity && Now() - peer.connected > HELLO_DEADLINE) peer.Close();
        }
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            enet_peer_timeout(event.peer, 0, SILENCE_TIMEOUT_MS, SILENCE_TIMEOUT_MS);
            peers.try_emplace(event.peer, event.peer, waitingBytes[event.peer - host->peers], closing, Now());
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
            const auto peer = peers.find(event.peer);
            if (peer != peers.end()) hub.OnPacket(peer->second, bytes, Now());
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Forget(event.peer);
        }
    }

    void Forget(ENetPeer* socket) {
        const auto peer = peers.find(socket);
        if (peer == peers.end()) return;
        hub.OnDisconnected(peer->second, Now());
        peers.erase(peer);
    }

    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    /// By the socket's index; it outlives the host, which may free packets as it ends.
    std::vector<Waiting> waitingBytes = std::vector<Waiting>(MAX_PEERS);
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, &enet_host_destroy};
    std::vector<ENetPeer*> closing;
    std::map<ENetPeer*, NetworkPeer> peers;
    /// The service's thread holds it while it deals with what has come in; the game server's threads to ask the hub.
    std::mutex hubAccess;
    RoomHub hub;
};

RoomService::RoomService(const std::string& listenAddress, uint16_t port)
    : server(std::make_unique<Server>(listenAddress, port)),
      thread([this](const std::stop_token& stop) { server->Run(stop); }) {}

RoomService::~RoomService() = default;

uint16_t RoomService::Port() const {
    return server->Port();
}

std::string RoomService::IssueTicket(const std::string& userId) {
    return server->WithHub([&](RoomHub& hub, double now) { return hub.IssueTicket(userId, now); });
}

std::optional<RoomWitness::Choice> RoomService::StatedChoice(const std::string& memberId,
                                                             const std::string& masterId) const {
    return server->WithHub([&](const RoomHub& hub, double) { return hub.StatedChoice(memberId, masterId); });
}

void RoomService::SpendChoice(const std::string& memberId, const std::string& masterId) {
    server->WithHub([&](RoomHub& hub, double) { hub.SpendChoice(memberId, masterId); });
}

bool RoomService::IsMaster(const std::string& userId, const std::string& roomId) const {
    return server->WithHub([&](const RoomHub& hub, double) { return hub.IsMaster(userId, roomId); });
}

}  // namespace glintrove::backend
