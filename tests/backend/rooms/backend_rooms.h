#pragma once

#include <enet/enet.h>
#include <nlohmann/json.hpp>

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

/// Hellos of one account, each with a ticket of its own.
class RoomVisitor {
public:
    explicit RoomVisitor(const BackendProcess& backend)
        : backend(backend),
          account(const_cast<BackendProcess&>(backend).AddAccount()),
          address(nlohmann::json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"]) {}

    std::string Hello() const {
        const std::string id = std::to_string(account.id);
        const nlohmann::json reply = backend.Call(account, "room_ticket", nlohmann::json::object());
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    }

    const BackendProcess& backend;
    const TestAccount account;
    const std::string address;
};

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
    /// `incomingBandwidth`, in bytes a second, is what ENet tells the service that the member takes; 0 is no limit.
    RawMember(const std::string& address, uint32_t incomingBandwidth = 0) {
        ENetAddress target{};
        const auto colon = address.rfind(':');
        enet_address_set_host(&target, address.substr(0, colon).c_str());
        target.port = static_cast<uint16_t>(std::stoi(address.substr(colon + 1)));
        host = RawHost(1, "127.0.0.1", incomingBandwidth);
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

    /// Takes in what has arrived, and acknowledges it; false once the connection has ended.
    bool Take() {
        ENetEvent event{};
        while (enet_host_service(host, &event, 0) > 0) {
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
