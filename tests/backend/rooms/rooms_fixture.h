/*
 * A fixture runs a room service inside the test on a loopback port, and clients talk to it over
 * real sockets. A step starts something on a client, then Until polls the players over and over
 * until a condition holds or time runs out. Players write the callbacks they get down as text,
 * which the tests compare. Beside them stand peers that speak the wire format directly, for
 * packets and datagrams that the test wants to form itself.
 */
#pragma once

#include <enet/enet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "backend/rooms/room_service.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_link.h"
#include "platform/rooms/wire.h"

namespace glintrove {

/// A host of the test's own for that many connections, which speaks from `from` (another loopback address stands for
/// another machine) and checks its datagrams as the service does.
inline ENetHost* RawHost(size_t connections, const char* from = "127.0.0.1", uint32_t incomingBandwidth = 0) {
    // The port stays zero, which lets ENet take any free one. A bandwidth of zero means no limit.
    ENetAddress address{};
    enet_address_set_host(&address, from);
    ENetHost* host = enet_host_create(&address, connections, 1, incomingBandwidth, 0);
    // Creation gives null on failure, so callers check the result, and they own the host and
    // destroy it. ENet drops datagrams whose checksum does not match, so both ends must use the
    // same function.
    if (host) host->checksum = enet_crc32;
    return host;
}

inline void SendRaw(ENetPeer* peer, const Packet& packet) {
    const std::string bytes = EncodePacket(packet);
    // ENet copies the bytes here, so the string may go when the function returns. The packet is
    // only queued: it leaves when the host is next serviced or flushed. Channel 0 is the only one
    // that RawHost opens.
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

/// A client that writes down what happens to it.
struct Player : RoomListener {
    void OnDisconnectedFromNet() override { Note("disconnected"); }
    void OnFailedToConnectToNet(DisconnectCause cause) override { Note("failed {}", ToText(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Note("lost {}", ToText(cause)); }
    void OnLeftRoom() override { Note("left"); }
    // The three refusals share one field and are not noted as events, so a test reads the reason
    // whichever way it tried to get in. A later refusal overwrites an earlier one.
    void OnNetCreateRoomFailed(JoinError reason) override { error = reason; }
    void OnNetJoinRoomFailed(JoinError reason) override { error = reason; }
    void OnNetRandomJoinFailed(JoinError reason) override { error = reason; }
    void OnNetPlayerDisconnected(const RoomPlayer& player) override { Note("{} left", player.userId); }
    void OnMasterClientSwitched(const RoomPlayer& master) override { Note("{} is master", master.userId); }
    void OnMessage(const NetMessage& message) override {
        Note("{} from {}", message.name, message.sender);
        messages.push_back(message);
    }
    void OnObjectCreated(const NetObject& object) override { Note("created {}", object.templateName); }
    void OnLoadScene(const std::string& scene) override { Note("load {}", scene); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        events.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // The whole text must match: Saw("left") is not met by "ann left", which tells of another
    // player.
    bool Saw(const std::string& event) const { return std::count(events.begin(), events.end(), event) > 0; }
    void Send(MessageTarget target, const std::string& name) { client.Send(target, {1, name, {}, 0}); }

    // The client's clock, which stands still until a test moves it. It is declared before the
    // client so that it has a value by the time the client could ask.
    double localTime = 0;
    // The lambda holds this player's address, so a Player must not be moved or copied once made.
    RoomClient client{*this, [this] { return localTime; }};
    std::vector<std::string> events;
    std::vector<NetMessage> messages;
    std::optional<JoinError> error;
};

/// A hostile peer: it speaks the wire itself and sends whatever it likes.
struct WireClient {
    explicit WireClient(const std::string& address) : link(address) {}

    void Send(const Packet& packet) { link.Send(EncodePacket(packet)); }

    /// Takes in what has arrived; true once the service has closed the connection.
    bool Closed() {
        RoomLink::Arrivals arrivals = link.Receive();
        for (const std::string& bytes : arrivals.packets) {
            // Bytes that do not decode are passed over.
            if (auto packet = DecodePacket(bytes)) {
                if (const auto* joined = std::get_if<packet::Joined>(&*packet)) actor = joined->actor;
                // The welcome is remembered over later calls, which may bring other packets or
                // none.
                isWelcomed |= std::holds_alternative<packet::Welcome>(*packet);
            }
        }
        // Kept from call to call, because a later Receive may have no end to report. An end for
        // any other cause leaves the result false.
        if (arrivals.end) end = arrivals.end;
        return end == DisconnectCause::ClosedByService;
    }

    RoomLink link;
    bool isWelcomed = false;
    int32_t actor = 0;
    std::optional<DisconnectCause> end;
};

/// A seat statement as the game sends it to its master.
inline NetMessage SeatStatement(const std::string& name, const std::string& userId, const std::string& characterId,
                                const std::vector<std::string>& powerUps) {
    return {1, "SendSelfToMasterClient", {name, userId, characterId, 0, std::vector<int32_t>{}, powerUps, 1}, 0};
}

class Rooms : public testing::Test {
protected:
    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    // Polls every player, not just the one waited for, since what one waits for may depend on
    // another's answer. The condition is looked at after each round of polls, with a millisecond
    // between rounds, and false comes back after twenty seconds.
    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            for (Player& player : players) player.client.Poll();
            if (condition()) return true;
        }
        return false;
    }

    /// A ticket as the game server issues it, for an account named as its id.
    std::string TicketFor(const std::string& userId) { return service->IssueTicket(userId, userId); }

    // Needs a running service, which issues the ticket. A failed connection is recorded with
    // EXPECT, since ASSERT cannot be used in a function that returns a value, and the player comes
    // back all the same.
    Player& Connect(const std::string& userId, const std::string& version = "1") {
        Player& player = players.emplace_back();
        player.client.Connect({Address(), "app", version, userId, userId, TicketFor(userId)});
        EXPECT_TRUE(Until([&] { return player.client.IsConnected(); }));
        return player;
    }

    // Waits for an answer of either kind, so the caller still has to look at the error or at
    // InRoom. The client must already be Joining: otherwise the condition holds at the first look.
    Player& Answered(Player& player) {
        EXPECT_TRUE(Until([&] { return player.client.State() != ClientState::Joining; }));
        return player;
    }

    // Makes a room named after its host, so Guest("b", "a") enters the room of Host("a"). The
    // lobby, the size of three and the lobby property C0 replace whatever the options held; the
    // other options are kept.
    Player& Host(const std::string& name, int32_t channel = 1, RoomOptions options = {}) {
        Player& player = Connect(name);
        options.lobby = "lobby";
        options.maxPlayers = 3;
        options.lobbyProperties = {"C0"};
        player.client.CreateRoom(name, options, {{"C0", channel}});
        return Answered(player);
    }

    Player& Guest(const std::string& userId, const std::string& room) {
        Player& player = Connect(userId);
        player.client.JoinRoom(room);
        return Answered(player);
    }

    // Gives the name of the room found, or an empty string when the join was refused. The lobby
    // and the 3 are the values that Host gives its rooms. Each call adds one more player, under
    // the same user id.
    std::string RandomRoom(const std::string& filter, const std::string& version = "1") {
        Player& player = Connect("seeker", version);
        player.client.JoinRandomRoom("lobby", filter, 3);
        return Answered(player).client.InRoom() ? player.client.Room()->name : "";
    }

    /// Waits until `receiver` has everything that `sender` has sent.
    void Flush(Player& sender, Player& receiver) {
        // The mark works because what is sent first arrives first: once the receiver sees it,
        // everything before it is there too. A new number each time keeps an older mark from
        // ending the wait, as 1 would when 2 is awaited. Both players must be in the room.
        const int32_t mark = ++flushes;
        sender.client.SetRoomProperty("flush", mark);
        EXPECT_TRUE(Until([&] {
            const auto* seen = FindProperty<int32_t>(receiver.client.Room()->properties, "flush");
            return seen && *seen == mark;
        }));
    }

    // Declared before the players, so the clients are destroyed while the service still stands.
    // Being optional, it can be taken down in the middle of a test.
    std::optional<backend::RoomService> service{std::in_place, "127.0.0.1", 0};
    // Must follow the service, from which it is read. As a copy it keeps Address valid while there
    // is no service.
    uint16_t port = service->Port();
    // A list, because its elements keep their addresses as others are added; the references that
    // Connect returns and the players' own lambdas rely on that.
    std::list<Player> players;
    int32_t flushes = 0;
};

}  // namespace glintrove
