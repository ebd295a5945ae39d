#pragma once

#include <enet/enet.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstring>
#include <deque>
#include <thread>

#include "backend/rooms/rooms_fixture.h"
#include "platform/files.h"
#include "support/backend_process.h"

namespace glintrove {

/// Whether a packet of that kind arrives on the link in time.
template <class Kind>
bool Arrives(RoomLink& link) {
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < deadline;) {
        for (const std::string& bytes : link.Receive().packets) {
            if (const auto packet = DecodePacket(bytes); packet && std::holds_alternative<Kind>(*packet)) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// Sends one datagram from the host's own socket, as anyone who knows its address and port can.
inline void SendDatagram(ENetHost* host, const ENetAddress& to, std::string datagram) {
    ENetBuffer buffer{datagram.data(), datagram.size()};
    enet_socket_send(host->socket, &to, &buffer, 1);
}

/// ENet's header of a datagram to the peer `peerId` of a host, with a sending time if given, which has the commands in
/// it acknowledged; with the checksum's place when `hasChecksum`, which holds the seed until the checksum is taken.
inline std::string DatagramHeader(uint16_t peerId, uint8_t session, bool hasChecksum, uint32_t seed,
                                  std::optional<uint16_t> sentTime = std::nullopt) {
    std::string header(2, '\0');
    const int flags = sentTime ? ENET_PROTOCOL_HEADER_FLAG_SENT_TIME : 0;
    const uint16_t id = ENET_HOST_TO_NET_16(peerId | flags | (session << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
    std::memcpy(header.data(), &id, 2);
    if (sentTime) {
        const uint16_t time = ENET_HOST_TO_NET_16(*sentTime);
        header.append(reinterpret_cast<const char*>(&time), sizeof time);
    }
    if (hasChecksum) header.append(reinterpret_cast<const char*>(&seed), sizeof seed);
    return header;
}

/// Puts the checksum in its place, as ENet takes it: after the sending time, if the datagram has one.
inline std::string Sealed(std::string datagram, bool hasSentTime = false) {
    ENetBuffer buffer{datagram.data(), datagram.size()};
    const uint32_t checksum = enet_crc32(&buffer, 1);
    std::memcpy(datagram.data() + (hasSentTime ? 4 : 2), &checksum, sizeof checksum);
    return datagram;
}

/// The pieces in which a raw peer cuts its packets, as ENet cuts them for the MTU that it and the service agree on.
constexpr size_t RAW_PIECE_BYTES =
    ENET_HOST_DEFAULT_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment) - sizeof(uint32_t);

/// The pieces of a packet of that length.
constexpr uint32_t PiecesOf(size_t bytes) {
    return static_cast<uint32_t>((bytes + RAW_PIECE_BYTES - 1) / RAW_PIECE_BYTES);
}

/// Sends the first `sentPieces` pieces of a member's packets of `bytes` each, straight from its socket, each of
/// `pieceBytes`: ENet keeps what it has of each until the rest comes, and acknowledges each piece that it takes in.
inline void SendPieces(ENetHost* host, ENetPeer* peer, int packets, size_t bytes, uint32_t sentPieces,
                       size_t pieceBytes = RAW_PIECE_BYTES) {
    const auto pieces = static_cast<uint32_t>((bytes + pieceBytes - 1) / pieceBytes);
    ENetChannel& channel = peer->channels[0];
    for (int packet = 0; packet < packets; ++packet) {
        const uint16_t first = channel.outgoingReliableSequenceNumber + 1;
        for (uint32_t piece = 0; piece < sentPieces; ++piece) {
            const size_t offset = piece * pieceBytes;
            const std::string data(std::min(pieceBytes, bytes - offset), 'u');
            ENetProtocolSendFragment command{};
            command.header.command = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE};
            command.header.channelID = 0;
            command.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(static_cast<uint16_t>(first + piece));
            command.startSequenceNumber = ENET_HOST_TO_NET_16(first);
            command.dataLength = ENET_HOST_TO_NET_16(static_cast<uint16_t>(data.size()));
            command.fragmentCount = ENET_HOST_TO_NET_32(pieces);
            command.fragmentNumber = ENET_HOST_TO_NET_32(piece);
            command.totalLength = ENET_HOST_TO_NET_32(static_cast<uint32_t>(bytes));
            command.fragmentOffset = ENET_HOST_TO_NET_32(static_cast<uint32_t>(offset));
            const bool hasChecksum = host->checksum != nullptr;
            std::string datagram = DatagramHeader(peer->outgoingPeerID, peer->outgoingSessionID, hasChecksum,
                                                  peer->connectID, static_cast<uint16_t>(enet_time_get()));
            datagram.append(reinterpret_cast<const char*>(&command), sizeof command);
            datagram += data;
            SendDatagram(host, peer->address, hasChecksum ? Sealed(std::move(datagram), true) : datagram);
        }
        channel.outgoingReliableSequenceNumber = static_cast<uint16_t>(first + pieces - 1);
    }
}

/// Takes in what has arrived for all of a host's peers, answering the service as ENet does.
inline void Serve(ENetHost* host, const std::function<void(const ENetEvent&)>& take = {}) {
    ENetEvent event{};
    while (enet_host_service(host, &event, 0) > 0) {
        if (take) take(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
}

template <class Kind>
bool Brings(const ENetEvent& event) {
    if (event.type != ENET_EVENT_TYPE_RECEIVE) return false;
    const auto packet = DecodePacket({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
    return packet && std::holds_alternative<Kind>(*packet);
}

inline bool IsWelcome(const ENetEvent& event) {
    return Brings<packet::Welcome>(event);
}

inline bool IsJoined(const ENetEvent& event) {
    return Brings<packet::Joined>(event);
}

/// Peers of one address that speak ENet themselves, served on a thread of their own from construction on. Each may
/// say Hello, and may then send the first piece of a packet that it never finishes.
class RawCrowd {
public:
    struct Options {
        std::string from;
        size_t peers = 0;
        /// A Hello for each peer once it is connected, on the crowd's thread; none when empty.
        std::function<std::string()> hello;
        /// What each peer asks for once welcomed, such as a room of its own; nothing when empty.
        std::function<Packet()> entry;
        /// The packets that each peer starts, once welcomed if it says Hello and once connected if not, and of each the
        /// pieces that it sends; 0 bytes for none.
        size_t packetBytes = 0;
        int packets = 1;
        uint32_t piecesSent = 1;
        /// What each piece brings: more than the MTU that ENet agreed on makes datagrams that ENet never sends.
        size_t pieceBytes = RAW_PIECE_BYTES;
        /// How many peers start them, one at a time, first come first; and whether they wait for `StartPackets`.
        size_t starters = SIZE_MAX;
        bool startsWhenTold = false;
        /// Whether a peer that is let go connects again.
        bool reconnects = false;
        /// Whether the peers that are ready start together, rather than one each time the crowd is served.
        bool startsTogether = false;
    };

    /// `address` is the service's, "host:port".
    RawCrowd(const std::string& address, Options options) : options(std::move(options)) {
        const auto colon = address.rfind(':');
        enet_address_set_host(&service, address.substr(0, colon).c_str());
        service.port = static_cast<uint16_t>(std::stoi(address.substr(colon + 1)));
        acknowledged = std::vector<std::atomic<size_t>>(this->options.peers);
        host = RawHost(this->options.peers, this->options.from.c_str());
        host->intercept = CountAcknowledgements;
        for (size_t i = 0; i < this->options.peers; ++i) enet_host_connect(host, &service, 1, 0);
        thread = std::jthread([this](const std::stop_token& stop) {
            serving = this;
            while (!stop.stop_requested()) {
                Serve(host, [this](const ENetEvent& event) { Take(event); });
                StartNext();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    void StartPackets() { isStarting = true; }
    size_t Size() const { return options.peers; }

    ~RawCrowd() {
        thread = {};
        enet_host_destroy(host);
    }
    RawCrowd(const RawCrowd&) = delete;
    RawCrowd& operator=(const RawCrowd&) = delete;

    /// Waits until each peer has been welcomed or let go, or connected when it says no Hello; false if it takes longer
    /// than `seconds`.
    bool Settle(double seconds) const {
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            if ((options.hello ? welcomed.load() : connected.load()) + ended >= options.peers) return true;
        }
        return false;
    }

    std::atomic<size_t> connected = 0, welcomed = 0, joined = 0, ended = 0;
    /// By peer, what the service acknowledged of what was sent on the channel of packets.
    std::vector<std::atomic<size_t>> acknowledged;

private:
    /// Reads the service's datagrams before ENet does, for the acknowledgements in them.
    static int ENET_CALLBACK CountAcknowledgements(ENetHost* host, ENetEvent* /*event*/) {
        const auto* data = host->receivedData;
        const size_t length = host->receivedDataLength;
        uint16_t peerId = 0;
        if (length < sizeof peerId) return 0;
        std::memcpy(&peerId, data, sizeof peerId);
        peerId = ENET_NET_TO_HOST_16(peerId);
        size_t offset = ((peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2) + sizeof(uint32_t);
        peerId &= ENET_PROTOCOL_MAXIMUM_PEER_ID;
        while (offset + sizeof(ENetProtocolCommandHeader) <= length) {
            ENetProtocol command{};
            std::memcpy(&command, data + offset, std::min(sizeof command, length - offset));
            const uint8_t kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
            const size_t size = enet_protocol_command_size(kind);
            if (size == 0) break;
            if (kind == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE && command.header.channelID == 0 &&
                peerId < serving->acknowledged.size()) {
                ++serving->acknowledged[peerId];
            }
            size_t carried = 0;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) carried = command.sendReliable.dataLength;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) carried = command.sendUnreliable.dataLength;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) carried = command.sendUnsequenced.dataLength;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
                carried = command.sendFragment.dataLength;
            offset += size + ENET_NET_TO_HOST_16(static_cast<uint16_t>(carried));
        }
        return 0;
    }

    static inline thread_local RawCrowd* serving = nullptr;

    void Take(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            ++connected;
            if (options.hello) {
                const std::string hello = options.hello();
                enet_peer_send(event.peer, 0,
                               enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
                enet_host_flush(host);
            } else {
                ready.push_back(event.peer);
            }
        }
        if (IsWelcome(event)) {
            ++welcomed;
            ready.push_back(event.peer);
            if (options.entry) SendRaw(event.peer, options.entry());
        }
        if (IsJoined(event)) ++joined;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            ++ended;
            if (options.reconnects) enet_host_connect(host, &service, 1, 0);
        }
    }

    /// One peer each time the crowd is served, so that the service takes in each datagram, unless they start together.
    void StartNext() {
        if (!isStarting) return;
        // After the acknowledgements that complete the connections.
        if (!ready.empty()) enet_host_flush(host);
        do {
            if (ready.empty()) return;
            ENetPeer* peer = ready.front();
            ready.pop_front();
            if (options.packetBytes == 0 || started == options.starters || peer->state != ENET_PEER_STATE_CONNECTED)
                continue;
            ++started;
            SendPieces(host, peer, options.packets, options.packetBytes, options.piecesSent, options.pieceBytes);
        } while (options.startsTogether);
    }

    const Options options;
    std::atomic<bool> isStarting = !options.startsWhenTold;
    std::deque<ENetPeer*> ready;
    size_t started = 0;
    ENetAddress service{};
    ENetHost* host = nullptr;
    std::jthread thread;
};

/// Hellos of one account, each with a ticket of its own.
class RoomVisitor {
public:
    explicit RoomVisitor(const BackendProcess& backend)
        : backend(backend),
          account(const_cast<BackendProcess&>(backend).AddAccount()),
          address(nlohmann::json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"]) {}

    std::string Hello() const {
        BackendClient client(backend.SettingsFile());
        return Hello(client);
    }
    /// On a connection of the caller's.
    std::string Hello(BackendClient& client) const {
        const std::string id = std::to_string(account.id);
        const nlohmann::json reply = client.Call(account, "room_ticket", nlohmann::json::object());
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    }

    const BackendProcess& backend;
    const TestAccount account;
    const std::string address;
};

/// How many connections to the game server the test's visitors ask for their tickets on at once.
constexpr size_t TICKET_CONNECTIONS = 8;

/// Visitors of as many accounts, made a few at a time.
inline std::vector<std::unique_ptr<RoomVisitor>> RoomVisitors(const BackendProcess& backend, size_t accounts) {
    std::vector<std::unique_ptr<RoomVisitor>> visitors(accounts);
    std::vector<std::jthread> makers;
    for (size_t maker = 0; maker < TICKET_CONNECTIONS; ++maker) {
        makers.emplace_back([&, maker] {
            for (size_t i = maker; i < accounts; i += TICKET_CONNECTIONS)
                visitors[i] = std::make_unique<RoomVisitor>(backend);
        });
    }
    makers.clear();
    return visitors;
}

/// A Hello for each of `count` peers, of the visitors in turn, asked for on several connections at once.
inline std::vector<std::string> HellosOf(const std::vector<std::unique_ptr<RoomVisitor>>& visitors, size_t count) {
    std::vector<std::string> hellos(count);
    std::vector<std::jthread> askers;
    for (size_t asker = 0; asker < TICKET_CONNECTIONS; ++asker) {
        askers.emplace_back([&, asker] {
            BackendClient client(visitors[0]->backend.SettingsFile());
            for (size_t i = asker; i < count; i += TICKET_CONNECTIONS)
                hellos[i] = visitors[i % visitors.size()]->Hello(client);
        });
    }
    askers.clear();
    return hellos;
}

/// Crowds of `peers` in all, from each of `addresses` in turn, each peer greeted with a ticket of its own. They come in
/// batches of as many tickets as the visitors may hold at once, and each batch settles before the next asks for its
/// tickets, so that no ticket lapses and few accounts serve.
inline std::vector<std::unique_ptr<RawCrowd>> GreetedCrowds(const std::vector<std::unique_ptr<RoomVisitor>>& visitors,
                                                            size_t peers, const std::vector<std::string>& addresses,
                                                            RawCrowd::Options options) {
    constexpr size_t TICKETS_PER_VISITOR = 4;
    std::vector<std::unique_ptr<RawCrowd>> crowds;
    for (size_t first = 0; first < peers; first += TICKETS_PER_VISITOR * visitors.size()) {
        auto hellos = std::make_shared<std::vector<std::string>>(
            HellosOf(visitors, std::min(peers - first, TICKETS_PER_VISITOR * visitors.size())));
        options.from = addresses[crowds.size() % addresses.size()];
        options.peers = hellos->size();
        options.hello = [hellos, next = size_t{0}]() mutable { return hellos->at(next++ % hellos->size()); };
        crowds.push_back(std::make_unique<RawCrowd>(visitors[0]->address, options));
        crowds.back()->Settle(30);
    }
    return crowds;
}

#if defined(__SANITIZE_ADDRESS__)
/// The address checker holds on to what is freed for a while, so the backend's memory tells nothing of what it keeps.
constexpr bool IS_MEMORY_TOLD = false;
#else
constexpr bool IS_MEMORY_TOLD = true;
#endif

/// A member that speaks ENet itself. It joins a room, and then takes in what arrives only when told to: it may take
/// it slowly, or not at all.
class RawMember {
public:
    /// `incomingBandwidth`, in bytes a second, is what ENet tells the service that the member takes; 0 is no limit. It
    /// speaks from `from`.
    RawMember(const std::string& address, uint32_t incomingBandwidth = 0, const char* from = "127.0.0.1") {
        ENetAddress target{};
        const auto colon = address.rfind(':');
        enet_address_set_host(&target, address.substr(0, colon).c_str());
        target.port = static_cast<uint16_t>(std::stoi(address.substr(colon + 1)));
        host = RawHost(1, from, incomingBandwidth);
        peer = enet_host_connect(host, &target, 1, 0);
    }
    ~RawMember() { enet_host_destroy(host); }
    RawMember(const RawMember&) = delete;
    RawMember& operator=(const RawMember&) = delete;

    /// Says Hello and joins `room`; false when that fails or takes too long.
    bool Join(const std::string& hello, const std::string& room) { return Enter(hello, packet::JoinRoom{room}); }
    bool Create(const std::string& hello, const std::string& room, RoomOptions options = {}) {
        return Enter(hello, packet::CreateRoom{room, std::move(options), {}});
    }
    void Send(const Packet& packet) {
        SendRaw(peer, packet);
        enet_host_flush(host);
    }

    /// Takes in what has arrived by now, and acknowledges it; false once the connection has ended. What comes while it
    /// takes waits for the next time, or a member on a slow machine would go on taking as long as the service sends.
    bool Take() {
        ENetEvent event{};
        for (int events = enet_host_service(host, &event, 0); events > 0;
             events = enet_host_check_events(host, &event)) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                taken += event.packet->dataLength;
                last.assign(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                enet_packet_destroy(event.packet);
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                isLetGo = event.data == GOODBYE;
                return false;
            }
        }
        enet_host_flush(host);
        return true;
    }

    size_t taken = 0;
    /// The packet that came last.
    std::string last;
    /// Whether the service closed the connection, rather than ENet's timeout.
    bool isLetGo = false;

private:
    bool Enter(const std::string& hello, const Packet& request) {
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < deadline;) {
            ENetEvent event{};
            if (enet_host_service(host, &event, 10) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return false;
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                for (const std::string& bytes : {hello, EncodePacket(request)}) {
                    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
                }
            }
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto packet =
                DecodePacket({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
            if (packet && std::holds_alternative<packet::Joined>(*packet)) return true;
        }
        return false;
    }

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
};

/// What members that stopped reading were fed, and what it cost the backend.
struct Feeding {
    size_t sent = 0;
    /// Set when a sender was let go.
    std::optional<DisconnectCause> end;
    double beforeMib = 0, peakMib = 0;
};

/// Has every sender send the others a message of `messageBytes`, `perSecond` times a second, for `period` or until a
/// sender is let go, while `stopped` members take in nothing; prints what the backend's memory came to.
inline Feeding FeedStoppedMembers(const BackendProcess& backend, std::vector<std::unique_ptr<RoomLink>>& senders,
                                  size_t stopped, size_t messageBytes, size_t perSecond, std::chrono::seconds period) {
    using Steady = std::chrono::steady_clock;
    Feeding feeding{.beforeMib = MemoryMib(backend.ProcessId(), "VmRSS")};
    const std::string message =
        EncodePacket(packet::Message{MessageTarget::Others, {1, "Feed", {std::string(messageBytes, 'f')}, 0}});
    const Steady::time_point start = Steady::now();
    for (Steady::time_point next = start; Steady::now() < start + period && !feeding.end;) {
        for (; next < Steady::now(); next += std::chrono::milliseconds(1000) / perSecond, ++feeding.sent) {
            for (auto& sender : senders) sender->Send(message);
        }
        for (auto& sender : senders) {
            if (const auto ended = sender->Receive().end) feeding.end = ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    feeding.peakMib = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} senders each sent {} messages of {} bytes in {} s to {} members that stopped reading; the backend's "
        "memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        senders.size(), feeding.sent, messageBytes, period.count(), stopped, feeding.beforeMib, feeding.peakMib);
    return feeding;
}

inline size_t MessagesIn(const RoomLink::Arrivals& arrivals) {
    return std::ranges::count_if(arrivals.packets, [](const std::string& bytes) {
        const auto packet = DecodePacket(bytes);
        return packet && std::holds_alternative<packet::Message>(*packet);
    });
}

}  // namespace glintrove
