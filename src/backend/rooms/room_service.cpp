#include "backend/rooms/room_service.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "backend/log_limiter.h"
#include "backend/rooms/room_bytes.h"
#include "backend/rooms/room_hub.h"
#include "backend/rooms/shared_bound.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/rooms/room_host.h"
#include "platform/rooms/wire.h"

namespace glintrove::backend {
namespace {

constexpr uint32_t WAKE_INTERVAL_MS = 20;
constexpr double HOUSEKEEPING_INTERVAL = 0.1;
constexpr int SOCKET_BUFFER_BYTES = 4 * 1024 * 1024;

/// What may wait for one peer, in its outbox and in ENet: far more than a room's whole state, which is all that waits
/// of its properties and players however often they change, and little enough that all the members of a full room who
/// stop reading stay within tens of megabytes. A peer that lets more pile up is let go.
constexpr size_t MAX_WAITING_BYTES = 16 * MAX_PACKET_BYTES;
/// ENet is handed a peer's next packet while less than this that it was handed is unacknowledged: what waits longer
/// stays in the outbox, where a newer state replaces it.
constexpr size_t MAX_UNACKNOWLEDGED_BYTES = MAX_PACKET_BYTES;
/// What may wait across the service, for all peers. Beyond it, the address for which most waits gives way.
constexpr size_t MAX_SERVICE_WAITING_BYTES = size_t{64} << 20;

/// What the peers of one address may have sent of packets that they have not finished: far more than a household
/// sends at once, and a quarter of what the service holds.
constexpr size_t MAX_UNFINISHED_PER_ADDRESS = size_t{16} << 20;
/// What all peers may have sent of packets that they have not finished. Beyond it, the address that holds most gives
/// way.
constexpr size_t MAX_SERVICE_UNFINISHED_BYTES = size_t{64} << 20;
/// What a datagram bears beside a piece of a packet, at the least: the peer's id, the checksum and the piece's command.
constexpr size_t LEAST_PIECE_OVERHEAD = sizeof(uint16_t) + sizeof(uint32_t) + sizeof(ENetProtocolSendFragment);

/// The longest datagram that ENet sends to a peer: its MTU, and the checksum, which ENet adds beyond it.
size_t LongestDatagram(const ENetPeer& socket) {
    return socket.mtu + sizeof(uint32_t);
}

/// The most of a packet that one datagram of a peer brings.
size_t MostPerPiece(const ENetPeer& socket) {
    return LongestDatagram(socket) - LEAST_PIECE_OVERHEAD;
}

/// What ENet holds for one peer until it acknowledges it.
struct Waiting {
    size_t bytes = 0;
    /// What ENet holds for all peers, which this is part of.
    size_t* inAll = nullptr;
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
    const size_t cost = waiting.Cost(packet->dataLength);
    waiting.bytes -= cost;
    *waiting.inAll -= cost;
}

/// What ENet holds of a peer's packets that it has not finished sending.
struct Unfinished {
    /// As the packets' first pieces declare them.
    size_t declared = 0;
    /// What they cost the service: as far as they have come, each piece as much as a datagram of the peer brings, with
    /// what ENet keeps to put them together.
    size_t arrived = 0;
};

Unfinished UnfinishedOf(const ENetPeer& socket) {
    Unfinished unfinished;
    for (size_t channel = 0; channel < socket.channelCount; ++channel) {
        for (ENetList* list : {&socket.channels[channel].incomingReliableCommands,
                               &socket.channels[channel].incomingUnreliableCommands}) {
            for (ENetListIterator node = enet_list_begin(list); node != enet_list_end(list);
                 node = enet_list_next(node)) {
                const auto& command = *reinterpret_cast<const ENetIncomingCommand*>(node);
                if (command.fragmentsRemaining == 0 || !command.packet) continue;
                const size_t pieces = command.fragmentCount - command.fragmentsRemaining;
                unfinished.declared += command.packet->dataLength;
                unfinished.arrived += std::min(command.packet->dataLength, pieces * MostPerPiece(socket)) +
                                      (command.fragmentCount + 31) / 32 * sizeof(uint32_t) +
                                      sizeof(ENetIncomingCommand) + sizeof(ENetPacket);
            }
        }
    }
    return unfinished;
}

/// The connections that datagrams came for since the service last looked, by their index in the host: what a peer has
/// left unfinished, and what ENet holds for it until it acknowledges it, change only as its datagrams come.
class HeardConnections {
public:
    explicit HeardConnections(size_t connections) : isListed(connections) {}

    void Add(size_t connection) {
        if (isListed[connection]) return;
        isListed[connection] = true;
        listed.push_back(connection);
    }
    /// Those heard since the last time, in `into`, which loses what it held.
    void TakeInto(std::vector<size_t>& into) {
        into.clear();
        std::swap(into, listed);
        for (const size_t connection : into) isListed[connection] = false;
    }

private:
    std::vector<bool> isListed;
    std::vector<size_t> listed;
};

/// The connections heard by the service whose thread this is: ENet tells its callback of the ENet host alone.
thread_local HeardConnections* heardConnections = nullptr;

/// Drops a datagram longer than ENet sends to the peer that it claims to come from, which ENet would take in, so that
/// each piece of a packet costs no more than a datagram of that peer brings. Notes the connection of any other.
int ENET_CALLBACK DropOversizedDatagrams(ENetHost* host, ENetEvent* /*event*/) {
    uint16_t header = 0;
    if (host->receivedDataLength < sizeof header) return 0;
    std::memcpy(&header, host->receivedData, sizeof header);
    const uint16_t peerId = ENET_NET_TO_HOST_16(header) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    if (peerId >= host->peerCount) return 0;
    const ENetPeer& peer = host->peers[peerId];
    const bool isConnected = peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_CONNECTING;
    if (isConnected && host->receivedDataLength > LongestDatagram(peer)) return 1;
    if (heardConnections) heardConnections->Add(peerId);
    return 0;
}

class NetworkPeer final : public RoomPeer {
public:
    /// Shared by the peers of a host: the peers with more to hand on than ENet took, the most that waited for one, and
    /// what waits in all their outboxes.
    struct Shared {
        std::set<NetworkPeer*> held;
        size_t mostWaiting = 0;
        size_t inOutboxes = 0;
    };

    /// `waiting` outlives every packet that ENet holds for the socket.
    NetworkPeer(ENetPeer* socket, Waiting& waiting, std::vector<ENetPeer*>& closing, Shared& shared, double connected)
        : connected(connected),
          address(socket->address.host),
          socket(socket),
          waiting(waiting),
          closing(closing),
          shared(shared) {
        waiting.pieceBytes = socket->mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    }
    ~NetworkPeer() override { shared.inOutboxes -= countedOutbox; }
    NetworkPeer(const NetworkPeer&) = delete;
    NetworkPeer& operator=(const NetworkPeer&) = delete;

    /// Whatever is added to its outbox is followed by this, which counts it.
    void Flush() override {
        HandOn();
        shared.inOutboxes += outbox.Size();
        shared.inOutboxes -= std::exchange(countedOutbox, outbox.Size());
    }

    void Close() override {
        if (!std::exchange(isClosing, true)) closing.push_back(socket);
    }

    bool IsClosing() const { return isClosing; }
    /// In its outbox and in ENet.
    size_t WaitingBytes() const { return outbox.Size() + waiting.bytes; }
    Unfinished UnfinishedBytes() const { return UnfinishedOf(*socket); }

    const double connected;
    const uint32_t address;
    /// What the service counted of its unfinished packets when it last heard from it.
    size_t countedUnfinished = 0;

private:
    void HandOn() {
        if (isClosing) return;
        if (outbox.Size() + waiting.bytes > MAX_WAITING_BYTES) {
            static LogLimiter slowPeers;
            if (const auto heldBack = slowPeers.Admit())
                Log::Warn("Closing a room client that let too much wait for it{}", LogLimiter::HeldBack(*heldBack));
            return Close();
        }
        shared.mostWaiting = std::max(shared.mostWaiting, outbox.Size() + waiting.bytes);
        while (!outbox.IsEmpty() && waiting.bytes < MAX_UNACKNOWLEDGED_BYTES && !isClosing) Transmit(*outbox.Take());
        if (!outbox.IsEmpty()) shared.held.insert(this);
    }

    void Transmit(const std::string& bytes) override {
        const size_t cost = waiting.Cost(bytes.size());
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        packet->userData = &waiting;
        packet->freeCallback = OnPacketFreed;
        waiting.bytes += cost;
        *waiting.inAll += cost;
        // ENet's one limit of a packet serves both ways. What a peer may send stays small, while a joiner gets the
        // whole room in one, and a relayed packet has its sender added.
        ENetHost& host = *socket->host;
        const size_t incomingLimit = std::exchange(host.maximumPacketSize, RoomBytes::JOINER_PACKET_LIMIT);
        const int sent = enet_peer_send(socket, 0, packet);
        host.maximumPacketSize = incomingLimit;
        if (sent == 0) return;
        enet_packet_destroy(packet);
        if (socket->state == ENET_PEER_STATE_CONNECTED) Close();
    }

    ENetPeer* socket;
    Waiting& waiting;
    std::vector<ENetPeer*>& closing;
    Shared& shared;
    bool isClosing = false;
    size_t countedOutbox = 0;
};

}  // namespace

class RoomService::Server {
public:
    Server(const std::string& listenAddress, uint16_t port) {
        enet_initialize();
        ENetAddress address{0, port};
        if (enet_address_set_host(&address, listenAddress.c_str()) == 0) {
            host.reset(CreateRoomHost(&address, MAX_PEERS));
        }
        if (!host) throw std::runtime_error(fmt::format("cannot serve rooms on {}:{}", listenAddress, port));
        host->maximumPacketSize = MAX_PACKET_BYTES;
        host->intercept = DropOversizedDatagrams;
        for (Waiting& each : waitingBytes) each.inAll = &waitingInEnet;
        // ENet takes in another packet from a peer while less than this of its packets is unfinished or unread, as
        // their first pieces declare them.
        host->maximumWaitingData = MAX_PACKET_BYTES;
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SOCKET_BUFFER_BYTES);
    }

    uint16_t Port() const { return host->address.port; }
    size_t MostWaitingForOnePeer() {
        const std::scoped_lock lock(hubAccess);
        return shared.mostWaiting;
    }

    /// The hub, for another thread.
    template <class Work>
    auto WithHub(Work work) {
        const std::scoped_lock lock(hubAccess);
        return work(hub, Now());
    }

    void Run(const std::stop_token& stop) {
        heardConnections = &heard;
        double nextHousekeeping = 0;
        bool hadRooms = false;
        while (!stop.stop_requested()) {
            ENetEvent event{};
            const bool hasEvent = enet_host_service(host.get(), &event, WAKE_INTERVAL_MS) > 0;
            const std::scoped_lock lock(hubAccess);
            if (hasEvent) Handle(event);
            TakeInWhatPeersSent();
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

    /// Hands on what waits for the peers that were heard, as ENet may have let go of what they acknowledged, and counts
    /// what they left unfinished; then bounds what peers hold, if they may hold more than they may. So the service's
    /// work for each event is that of the peers heard since the last, however many peers there are.
    void TakeInWhatPeersSent() {
        heard.TakeInto(heardNow);
        bool isAddressBeyond = false;
        for (const size_t index : heardNow) {
            const auto found = peers.find(&host->peers[index]);
            if (found == peers.end()) continue;
            NetworkPeer& peer = found->second;
            if (shared.held.erase(&peer) > 0) peer.Flush();
            const Unfinished held = peer.UnfinishedBytes();
            if (!peer.IsClosing() && !peer.identity && held.declared > RoomHub::MAX_HELLO_BYTES) CloseBeforeHello(peer);
            isAddressBeyond |= CountUnfinished(peer, held.arrived) > MAX_UNFINISHED_PER_ADDRESS;
        }
        // What is counted includes what closing peers hold, so it is never less than what the bounds count.
        if (isAddressBeyond || unfinishedInAll > MAX_SERVICE_UNFINISHED_BYTES ||
            waitingInEnet + shared.inOutboxes > MAX_SERVICE_WAITING_BYTES) {
            BoundWhatPeersHold();
        }
    }

    /// Counts what `peer` has left unfinished as `arrived`, and gives what its address has left in all.
    size_t CountUnfinished(NetworkPeer& peer, size_t arrived) {
        const size_t counted = std::exchange(peer.countedUnfinished, arrived);
        if (counted == arrived) return arrived == 0 ? 0 : unfinishedAt[peer.address];
        unfinishedInAll = unfinishedInAll + arrived - counted;
        const auto ofAddress = unfinishedAt.try_emplace(peer.address, 0).first;
        ofAddress->second = ofAddress->second + arrived - counted;
        const size_t total = ofAddress->second;
        if (total == 0) unfinishedAt.erase(ofAddress);
        return total;
    }

    /// Before its Hello, a peer may leave unfinished no more than a Hello takes.
    static void CloseBeforeHello(NetworkPeer& peer) {
        static LogLimiter unknownPeers;
        if (const auto heldBack = unknownPeers.Admit())
            Log::Warn("Closing a room client that sent more than a Hello before its Hello{}",
                      LogLimiter::HeldBack(*heldBack));
        peer.Close();
    }

    /// Lets go the peers that hold more than they may, and never one of an address that holds no more than its share.
    void BoundWhatPeersHold() {
        present.clear();
        unfinished.clear();
        waiting.clear();
        unfinishedOf.clear();
        for (auto& [socket, peer] : peers) {
            if (peer.IsClosing()) continue;
            const Unfinished held = peer.UnfinishedBytes();
            if (!peer.identity && held.declared > RoomHub::MAX_HELLO_BYTES) {
                CloseBeforeHello(peer);
                continue;
            }
            if (held.arrived > 0) unfinishedOf[peer.address].emplace_back(&peer, held.arrived);
            present.push_back(&peer);
            unfinished.push_back({peer.address, held.arrived});
            waiting.push_back({peer.address, peer.WaitingBytes()});
        }
        for (auto& [address, holders] : unfinishedOf) {
            size_t total = 0;
            for (const auto& holder : holders) total += holder.second;
            if (total <= MAX_UNFINISHED_PER_ADDRESS) continue;
            static LogLimiter crowdedAddresses;
            if (const auto heldBack = crowdedAddresses.Admit())
                Log::Warn("Closing room clients of an address that left more than its share unfinished{}",
                          LogLimiter::HeldBack(*heldBack));
            std::ranges::sort(holders, std::greater{}, [](const auto& holder) { return holder.second; });
            for (auto& [peer, bytes] : holders) {
                if (total <= MAX_UNFINISHED_PER_ADDRESS) break;
                total -= bytes;
                peer->Close();
            }
        }
        for (size_t index = 0; index < present.size(); ++index) {
            if (present[index]->IsClosing()) unfinished[index].bytes = 0;
        }
        if (const auto giving = GiveWay(unfinished, MAX_SERVICE_UNFINISHED_BYTES, placesOf.size()); !giving.empty()) {
            static LogLimiter heavySenders;
            if (const auto heldBack = heavySenders.Admit())
                Log::Warn(
                    "Closing room clients of the address that left most unfinished, as too much is unfinished in "
                    "all{}",
                    LogLimiter::HeldBack(*heldBack));
            for (const size_t index : giving) present[index]->Close();
        }
        for (size_t index = 0; index < present.size(); ++index) {
            if (present[index]->IsClosing()) waiting[index].bytes = 0;
        }
        if (const auto giving = GiveWay(waiting, MAX_SERVICE_WAITING_BYTES, placesOf.size()); !giving.empty()) {
            static LogLimiter heavyPeers;
            if (const auto heldBack = heavyPeers.Admit())
                Log::Warn("Closing room clients of the address for which most waits, as too much waits in all{}",
                          LogLimiter::HeldBack(*heldBack));
            for (const size_t index : giving) present[index]->Close();
        }
    }

    /// Makes way for a newcomer from `address` once the places that are not kept free are taken: a peer of the address
    /// that holds most places gives way, in a room or not, the oldest first, and none of an address that holds no more
    /// than an even share of them. The newcomer itself, when it is the one; false then.
    bool MakeWay(uint32_t address) {
        std::vector<NetworkPeer*> others;
        for (auto& [socket, peer] : peers) {
            if (!peer.IsClosing()) others.push_back(&peer);
        }
        std::ranges::sort(others, {}, &NetworkPeer::connected);
        std::vector<Holding> places;
        for (const NetworkPeer* peer : others) places.push_back({peer->address, 1});
        places.push_back({address, 1});
        const auto giving = GiveWay(places, MAX_PEERS - PLACES_KEPT_FREE, 0);
        if (giving.empty()) return true;
        static LogLimiter displaced;
        if (const auto heldBack = displaced.Admit())
            Log::Warn("Closing a room client of the address that holds most places, to make way for a newcomer{}",
                      LogLimiter::HeldBack(*heldBack));
        for (const size_t index : giving) {
            if (index == others.size()) return false;
            others[index]->Close();
        }
        return true;
    }

    void CloseSilentPeers() {
        for (auto& [socket, peer] : peers) {
            if (!peer.identity && Now() - peer.connected > HELLO_DEADLINE) peer.Close();
        }
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (placesOf[event.peer->address.host] >= MAX_PEERS_PER_ADDRESS) {
                static LogLimiter crowdedAddresses;
                if (const auto heldBack = crowdedAddresses.Admit())
                    Log::Warn("Refusing a room client from an address that holds its share{}",
                              LogLimiter::HeldBack(*heldBack));
                return enet_peer_disconnect_now(event.peer, GOODBYE);
            }
            if (peers.size() + PLACES_KEPT_FREE >= MAX_PEERS && !MakeWay(event.peer->address.host)) {
                return enet_peer_disconnect_now(event.peer, GOODBYE);
            }
            ++placesOf[event.peer->address.host];
            enet_peer_timeout(event.peer, 0, SILENCE_TIMEOUT_MS, SILENCE_TIMEOUT_MS);
            peers.try_emplace(event.peer, event.peer, waitingBytes[event.peer - host->peers], closing, shared, Now());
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
        shared.held.erase(&peer->second);
        CountUnfinished(peer->second, 0);
        if (--placesOf[peer->second.address] == 0) placesOf.erase(peer->second.address);
        peers.erase(peer);
    }

    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    /// What ENet holds for all peers, and by the socket's index for each; they outlive the host, which may free packets
    /// as it ends.
    size_t waitingInEnet = 0;
    std::vector<Waiting> waitingBytes = std::vector<Waiting>(MAX_PEERS);
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, &enet_host_destroy};
    std::vector<ENetPeer*> closing;
    NetworkPeer::Shared shared;
    std::map<ENetPeer*, NetworkPeer> peers;
    /// The places that the peers of each address hold.
    std::map<uint32_t, size_t> placesOf;
    HeardConnections heard{MAX_PEERS};
    std::vector<size_t> heardNow;
    /// What peers have left unfinished, by address and in all, as the service counted it when it last heard from each.
    std::unordered_map<uint32_t, size_t> unfinishedAt;
    size_t unfinishedInAll = 0;
    /// What the peers of each address hold unfinished, as of the last time the service looked; kept for its memory.
    std::unordered_map<uint32_t, std::vector<std::pair<NetworkPeer*, size_t>>> unfinishedOf;
    /// The peers that were not closing then, and by each of them what it held unfinished and what waited for it.
    std::vector<NetworkPeer*> present;
    std::vector<Holding> unfinished, waiting;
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

size_t RoomService::MostWaitingForOnePeer() const {
    return server->MostWaitingForOnePeer();
}

std::string RoomService::IssueTicket(const std::string& userId, const std::string& name) {
    return server->WithHub([&](RoomHub& hub, double now) { return hub.IssueTicket(userId, name, now); });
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
