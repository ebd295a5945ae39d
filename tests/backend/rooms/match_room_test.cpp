/*
 * Drives a running backend from both sides at once: account calls such as game_start and game_end,
 * and packets sent over room links. The first two tests show that those calls depend on who sits
 * in which room and who is its master, so they wait for each room packet to arrive before they
 * call. The other three load rooms with many tiny values, a slow reader or readers that stopped,
 * and bound how far the process's memory grows. Each test starts its own BackendProcess.
 */
#include "backend/rooms/backend_rooms.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

TEST(MatchRoom, AMasterSeatsAnotherPlayerOnlyAsThatPlayerChoseInTheMastersRoom) {
    BackendProcess backend;
    const TestAccount master = backend.AddAccount(), victim = backend.AddAccount(), outsider = backend.AddAccount();
    const std::string address = json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    // The ticket is requested as the account itself and travels beside that account's id, so the
    // link speaks for the same player that game_start names by user_id.
    const auto hello = [&](const TestAccount& who) {
        const json reply = backend.Call(who, "room_ticket", json::object());
        const std::string id = std::to_string(who.id);
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    };
    // The caller always takes the first seat without power-ups, so only the victim's list varies.
    // The result is the suc value: 1 when the match starts, 0 when it is refused.
    const auto start = [&](const TestAccount& caller, const json& powerUps) {
        const json seats = {{{"user_id", caller.id}, {"character", "sprig"}, {"power_up_list", json::array()}},
                            {{"user_id", victim.id}, {"character", "sprig"}, {"power_up_list", powerUps}}};
        return backend.Call(caller, "game_start", {{"type", "normal"}, {"user_game_info", seats}})["suc"];
    };
    const Balances before = backend.BalancesOf(victim);
    EXPECT_EQ(start(master, {"PupA001"}), 0) << "no room holds both";

    // The victim joins the master's room and chooses one power-up there, as its game does.
    RoomLink host(address), guest(address);
    host.Send(hello(master));
    host.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(host));
    guest.Send(hello(victim));
    guest.Send(EncodePacket(packet::JoinRoom{"room"}));
    ASSERT_TRUE(Arrives<packet::Joined>(guest));
    // The id and character here are the ones that start() puts in the victim's seat, and PupA001
    // is the only power-up stated.
    const NetValues statement = {std::string("Victim"),
                                 std::to_string(victim.id),
                                 std::string("sprig"),
                                 0,
                                 std::vector<int32_t>{},
                                 std::vector<std::string>{"PupA001"},
                                 1};
    guest.Send(EncodePacket(packet::Message{MessageTarget::Master, {1, "SendSelfToMasterClient", statement, 0}}));
    // Once the host holds the message, the backend has passed it on. Without this wait the calls
    // below could overtake the victim's choice.
    ASSERT_TRUE(Arrives<packet::Message>(host));

    // The first call goes beyond the choice by one power-up; the second names it exactly but comes
    // from an account in no room. Neither may use the choice up, since the master's correct call
    // still has to succeed after them.
    EXPECT_EQ(start(master, {"PupA001", "PupA002"}), 0);
    EXPECT_EQ(start(outsider, {"PupA001"}), 0);
    EXPECT_EQ(backend.BalancesOf(victim), before);
    EXPECT_EQ(start(master, {"PupA001"}), 1);
    EXPECT_EQ(start(master, {"PupA001"}), 0) << "a choice seats its player once";
    // Read after the refused repeat, so a drop of exactly one also shows that the second start
    // charged nothing.
    const Balances charged = backend.BalancesOf(victim);
    EXPECT_EQ(charged.powerUps.at("PupA001"), before.powerUps.at("PupA001") - 1);
    EXPECT_EQ(charged.powerUps.at("PupA002"), before.powerUps.at("PupA002"));
}

TEST(MatchRoom, OnlyTheMasterOfTheMatchsRoomSettlesItAndANewMasterOnceTheOldOneLeft) {
    BackendProcess backend;
    const TestAccount master = backend.AddAccount(), guest = backend.AddAccount();
    const std::string address = json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    const auto hello = [&](const TestAccount& who) {
        const json reply = backend.Call(who, "room_ticket", json::object());
        const std::string id = std::to_string(who.id);
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    };
    const auto enter = [&](RoomLink& link, const TestAccount& who, const Packet& entry) {
        link.Send(hello(who));
        link.Send(EncodePacket(entry));
        return Arrives<packet::Joined>(link);
    };
    RoomLink host(address), seated(address), elsewhere(address);
    ASSERT_TRUE(enter(host, master, packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(enter(seated, guest, packet::JoinRoom{"room"}));
    const NetValues statement = {std::string("Guest"),
                                 std::to_string(guest.id),
                                 std::string("sprig"),
                                 0,
                                 std::vector<int32_t>{},
                                 std::vector<std::string>{},
                                 1};
    seated.Send(EncodePacket(packet::Message{MessageTarget::Master, {1, "SendSelfToMasterClient", statement, 0}}));
    ASSERT_TRUE(Arrives<packet::Message>(host));
    // The guest is the master of a room of its own too.
    ASSERT_TRUE(enter(elsewhere, guest, packet::CreateRoom{"own", {}, {}}));

    // One seat shape serves both game_start and game_end; only the player, rank and score differ
    // between seats.
    const auto seat = [](const TestAccount& who, int rank, int score) {
        return json{{"user_id", who.id},      {"character", "sprig"}, {"power_up_list", json::array()},
                    {"rank", rank},           {"score", score},       {"solve", 6},
                    {"quick_solve", 2},       {"combo", 3},           {"fault", 1},
                    {"average_solve_time", 2}};
    };
    json match = {{"type", "normal"}, {"user_game_info", {seat(master, 2, 100), seat(guest, 1, 100)}}};
    const json started = backend.Call(master, "game_start", match);
    ASSERT_EQ(started["suc"], 1) << started.dump();
    // Merging the answer into the request makes the later reports carry what the backend returned
    // for this match. The forged copy is taken after this, so it differs from match only in its
    // scores.
    match.update(started["response"]);
    const Balances masterBefore = backend.BalancesOf(master), guestBefore = backend.BalancesOf(guest);

    json forged = match;
    forged["user_game_info"] = {seat(master, 2, 0), seat(guest, 1, 1'000'000)};
    const json refused = backend.Call(guest, "game_end", forged);
    EXPECT_EQ(refused["suc"], 0);
    EXPECT_EQ(refused["error"]["msg"], "error_bad_request");
    EXPECT_EQ(backend.Call(guest, "game_reward", match)["error"]["msg"], "error_not_ready") << "nothing was settled";
    EXPECT_EQ(backend.BalancesOf(guest), guestBefore);
    EXPECT_EQ(backend.BalancesOf(master), masterBefore);

    // The master leaves, and the guest reports in its place.
    host.Send(EncodePacket(packet::LeaveRoom{}));
    // The guest hears of the departure only after the backend has handled it. Calling earlier
    // could find the old master still in place, and its report would settle the match.
    ASSERT_TRUE(Arrives<packet::PlayerLeft>(seated));
    EXPECT_EQ(backend.Call(master, "game_end", match)["error"]["msg"], "error_bad_request");
    const json settled = backend.Call(guest, "game_end", match);
    ASSERT_EQ(settled["suc"], 1) << settled.dump();
    // The old master was refused a moment ago, yet now gets the stored answer, because the match
    // is settled. The forged scores change nothing: the guest's max_score stays 100, not
    // 1,000,000.
    EXPECT_EQ(backend.Call(master, "game_end", forged)["response"], settled["response"]) << "the first report counts";
    EXPECT_EQ(backend.Record(guest, "user_game_stat")["max_score"], 100);
    EXPECT_GT(backend.BalancesOf(guest).coins, guestBefore.coins);
}

TEST(MatchRoom, CountsWhatARoomHoldsInMemoryNotOnTheWire) {
    // Each room is sent 15 * 8192 = 122,880 empty texts, about 12.3 million over 100 rooms. That
    // is some 12 MB on the wire, but at 32 bytes for a std::string, usual on 64-bit systems, about
    // 375 MiB if all were held, far above the 64 MiB bound below.
    constexpr size_t PEERS = 100, LISTS = 15, TEXTS = 8192;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    const double before = MemoryMib(backend.ProcessId(), "VmRSS");
    std::vector<std::unique_ptr<RoomLink>> peers;
    // Each in a room of its own, with lists of empty texts: a byte each on the wire.
    for (size_t index = 0; index < PEERS; ++index) {
        auto& peer = peers.emplace_back(std::make_unique<RoomLink>(visitor.address));
        peer->Send(visitor.Hello());
        ASSERT_TRUE(Arrives<packet::Welcome>(*peer));
        peer->Send(EncodePacket(packet::CreateRoom{fmt::format("room{}", index), {}, {}}));
        for (size_t list = 0; list < LISTS; ++list) {
            // A key of its own for each list makes them add up in the room instead of replacing
            // one another.
            const NetProperties write = {{fmt::format("list{}", list), std::vector<std::string>(TEXTS)}};
            peer->Send(EncodePacket(packet::SetRoomProperties{write}));
        }
        // Sent last on the same link, so its return shows that the writes before it have been
        // dealt with.
        peer->Send(EncodePacket(packet::SetRoomProperties{{{"done", true}}}));
    }
    size_t answered = 0;
    for (auto& peer : peers) {
        const auto deadline = Steady::now() + 20s;
        bool isAnswered = false;
        for (; !isAnswered && Steady::now() < deadline; std::this_thread::sleep_for(1ms)) {
            const RoomLink::Arrivals arrivals = peer->Receive();
            for (const std::string& bytes : arrivals.packets) {
                const auto packet = DecodePacket(bytes);
                const auto* write = packet ? std::get_if<packet::SetRoomProperties>(&*packet) : nullptr;
                isAnswered |= write && write->changes.contains("done");
            }
            // A peer whose link the backend ended counts as answered too; what must not happen is
            // silence for 20 seconds.
            isAnswered |= arrivals.end.has_value();
        }
        answered += isAnswered;
    }
    // VmHWM is the highest resident size so far, so it also catches memory that was already given
    // back by now.
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} peers each wrote {} lists of {} empty texts in a room of its own ({} answered); the backend's "
        "memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        PEERS, LISTS, TEXTS, answered, before, peak);
    EXPECT_EQ(answered, PEERS);
    EXPECT_LT(peak - before, 64);
}

TEST(MatchRoom, LetsAMemberGoThatTakesItsPacketsSlowlyAndTheOthersGoOn) {
    constexpr auto FEEDING = 120s;
    // Within what one member may send.
    constexpr size_t MESSAGE_BYTES = 20'000, MESSAGES_PER_SECOND = 10;
    // The slow member tells the service that it takes little, and takes in what has come only every second: often
    // enough that it never falls silent, while what is sent to it piles up.
    constexpr uint32_t SLOW_BYTES_PER_SECOND = 8 << 10;
    constexpr auto TAKING_INTERVAL = 1000ms;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    RoomLink sender(visitor.address), reader(visitor.address);
    sender.Send(visitor.Hello());
    sender.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(sender));
    reader.Send(visitor.Hello());
    reader.Send(EncodePacket(packet::JoinRoom{"room"}));
    ASSERT_TRUE(Arrives<packet::Joined>(reader));
    auto slow = std::make_unique<RawMember>(visitor.address, SLOW_BYTES_PER_SECOND);
    ASSERT_TRUE(slow->Join(visitor.Hello(), "room"));

    const double before = MemoryMib(backend.ProcessId(), "VmRSS");
    const std::string message =
        EncodePacket(packet::Message{MessageTarget::Others, {1, "Feed", {std::string(MESSAGE_BYTES, 'f')}, 0}});
    size_t sent = 0, read = 0, letGo = 0, ended = 0, slowTook = 0;
    std::optional<DisconnectCause> end;
    const Steady::time_point start = Steady::now();
    // Growth of 64 MiB or the end of the sender's or reader's link stops the feeding early, and
    // the check on seconds then fails.
    for (Steady::time_point next = start, nextTake = start;
         Steady::now() < start + FEEDING &&
         !(IS_MEMORY_TOLD && MemoryMib(backend.ProcessId(), "VmRSS") - before >= 64) && !end;) {
        // next advances in fixed steps of 100 ms rather than from the current time, so a late pass
        // sends what it missed: 250 ms after the start, three messages are due.
        for (; next < Steady::now(); next += 1000ms / MESSAGES_PER_SECOND, ++sent) sender.Send(message);
        const RoomLink::Arrivals arrivals = reader.Receive();
        read += MessagesIn(arrivals);
        end = arrivals.end ? arrivals.end : sender.Receive().end;
        if (Steady::now() >= nextTake) {
            nextTake = Steady::now() + TAKING_INTERVAL;
            // A slow member that has ended is replaced at once, so backlogs keep building for the
            // whole feeding. Its counts are added first because they go with the object; letGo
            // counts only endings marked isLetGo, ended counts them all.
            if (!slow->Take()) {
                letGo += slow->isLetGo;
                ++ended;
                slowTook += slow->taken;
                slow = std::make_unique<RawMember>(visitor.address, SLOW_BYTES_PER_SECOND);
                ASSERT_TRUE(slow->Join(visitor.Hello(), "room"));
            }
        }
        std::this_thread::sleep_for(10ms);
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    // The current member's bytes are added before the final wait, whose takes fall outside the
    // measured seconds.
    slowTook += slow->taken;
    sender.Send(EncodePacket(packet::Message{MessageTarget::Others, {1, "Last", {}, 0}}));
    for (const auto deadline = Steady::now() + 20s; read < sent + 1 && Steady::now() < deadline;) {
        read += MessagesIn(reader.Receive());
        slow->Take();
        std::this_thread::sleep_for(1ms);
    }
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} messages of {} bytes in {:.0f} s, {} read by the other member; the slow member took {:.0f} kB/s and was "
        "let go {} times of {}; the backend's memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        sent, MESSAGE_BYTES, seconds, read, slowTook / seconds / 1000, letGo, ended, before, peak);
    EXPECT_GE(seconds, std::chrono::duration<double>(FEEDING).count());
    if (IS_MEMORY_TOLD) {
        EXPECT_LT(peak - before, 64);
    }
    EXPECT_FALSE(end) << "the sender and the other member stay";
    EXPECT_EQ(read, sent + 1) << "the other member gets every message";
    // Without this, the test would pass even if the slow member had never fallen far enough behind
    // to be dropped.
    EXPECT_GT(letGo, 0U);
}

TEST(MatchRoom, LetsMembersGoThatStoppedReadingAndTheSendersGoOn) {
    constexpr size_t SENDERS = 4, STOPPED = 12, MESSAGE_BYTES = 20'000, MESSAGES_PER_SECOND = 10;
    constexpr auto FEEDING = 6s;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    std::vector<std::unique_ptr<RoomLink>> senders;
    for (size_t index = 0; index < SENDERS; ++index) {
        auto& sender = senders.emplace_back(std::make_unique<RoomLink>(visitor.address));
        sender->Send(visitor.Hello());
        // The first link creates the room and is awaited before the others join it. The Packet
        // cast gives both branches of the conditional one type.
        sender->Send(EncodePacket(index == 0 ? Packet(packet::CreateRoom{"room", {}, {}}) : packet::JoinRoom{"room"}));
        ASSERT_TRUE(Arrives<packet::Joined>(*sender));
    }
    std::vector<std::unique_ptr<RawMember>> stopped;
    for (size_t index = 0; index < STOPPED; ++index) {
        ASSERT_TRUE(stopped.emplace_back(std::make_unique<RawMember>(visitor.address))->Join(visitor.Hello(), "room"));
    }

    // Only the number of stopped members is handed over, so nothing reads from them during the
    // feeding, while the vector keeps their connections open.
    const Feeding feeding =
        FeedStoppedMembers(backend, senders, stopped.size(), MESSAGE_BYTES, MESSAGES_PER_SECOND, FEEDING);
    // MessageTarget::Others leaves the sender out, so the message is awaited on the second link.
    senders[0]->Send(EncodePacket(packet::Message{MessageTarget::Others, {1, "Last", {}, 0}}));
    ASSERT_TRUE(Arrives<packet::Message>(*senders[1]));
    if (IS_MEMORY_TOLD) {
        EXPECT_LT(feeding.peakMib - feeding.beforeMib, 64);
    }
    // The text after the check is evaluated only when it fails, which is exactly when end holds a
    // value to dereference.
    EXPECT_FALSE(feeding.end) << "a sender was let go: " << ToText(*feeding.end);
}

}  // namespace
}  // namespace glintrove
