/*
 * Brings games and accounts into the state a journey starts from. A game is given an account of
 * the backend and led past its pop-ups to a free lobby. A versus match can also be settled without
 * a game: the players meet over bare room links, then the backend is told of the start and the
 * end. Timeouts end in exceptions, a refused match in a fatal assertion.
 */
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <thread>

#include "match/net/net_message.h"
#include "match/net/waiting_room_messages.h"
#include "platform/files.h"
#include "platform/rooms/wire.h"

namespace glintrove {

std::unique_ptr<DrivenGame> Journey::LaunchToLobby(const TestAccount& account, DrivenGame::Options options) {
    options.account = account.Argument();
    auto game = std::make_unique<DrivenGame>(backend.SettingsFile(), std::move(options));
    ReachLobby(*game);
    return game;
}

void Journey::ForgetEveryAccount() {
    backend.Stop();
    // SQLite keeps its write-ahead log and shared memory beside the database under these suffixes.
    // They go too, while the backend is stopped, so that nothing of the old accounts is left for
    // the next start. A file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(backend.Folder().DatabaseFile().string() + suffix);
    backend.Start();
}

namespace {

/// Waits until a packet of that kind arrives on the link.
template <class Kind>
void AwaitPacket(RoomLink& link) {
    using namespace std::chrono_literals;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        // Packets of other kinds are dropped, and so is the rest of the batch after a match, so
        // packets have to be awaited in the order they come.
        for (const std::string& bytes : link.Receive().packets) {
            if (const auto packet = DecodePacket(bytes); packet && std::holds_alternative<Kind>(*packet)) return;
        }
        std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("The room service did not answer");
}

}  // namespace

std::vector<std::unique_ptr<RoomLink>> Journey::MeetInARoom(const std::vector<std::pair<TestAccount, int>>& players) {
    const std::string address = nlohmann::json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    // The counter gives each match a room of its own: "behind-1", then "behind-2".
    const std::string roomName = fmt::format("behind-{}", ++roomsBehindTheGame);
    std::vector<std::unique_ptr<RoomLink>> links;
    for (const auto& [player, rank] : players) {
        const std::string id = std::to_string(player.id);
        const std::string ticket = backend.Call(player, "room_ticket", nlohmann::json::object())["response"]["ticket"];
        RoomLink& link = *links.emplace_back(std::make_unique<RoomLink>(address));
        link.Send(EncodePacket(packet::Hello{"app", "1", id, id, ticket}));
        // The first player creates the room and waits to be in it, because the others can join
        // only a room that exists.
        if (links.size() == 1) {
            link.Send(EncodePacket(packet::CreateRoom{roomName, {}, {}}));
            AwaitPacket<packet::Joined>(link);
            continue;
        }
        link.Send(EncodePacket(packet::JoinRoom{roomName}));
        AwaitPacket<packet::Joined>(link);
        // The list already holds this player's link, so the second player gets seat 1 and the
        // third seat 2.
        const int32_t seat = static_cast<int32_t>(links.size()) - 1;
        const NetMessage statement{seat, "SendSelfToMasterClient",
                                   PackArguments(message::SendSelfToMasterClient{id, id, "sprig", 0, {}, {}, seat}), 0};
        link.Send(EncodePacket(packet::Message{MessageTarget::Master, statement}));
        // The wait is on the master's link, not the sender's: the statement counts only once it
        // has reached the master.
        AwaitPacket<packet::Message>(*links.front());
    }
    return links;
}

void Journey::PlayVersusBehindTheGame(const std::vector<std::pair<TestAccount, int>>& players) {
    // The backend seats another player only as that player chose in the master's room.
    const auto links = players.size() > 1 ? MeetInARoom(players) : std::vector<std::unique_ptr<RoomLink>>();
    // The links above live until this function returns, so the players are still in their room at
    // both calls below.
    nlohmann::json match = {{"type", "normal"}};
    for (const auto& [player, rank] : players) {
        match["user_game_info"].push_back({{"user_id", player.id},
                                           {"character", "sprig"},
                                           {"power_up_list", nlohmann::json::array()},
                                           {"rank", rank},
                                           {"score", 100},
                                           {"solve", 1},
                                           {"quick_solve", 0},
                                           {"combo", 0},
                                           {"fault", 0},
                                           {"average_solve_time", 1}});
    }
    const nlohmann::json started = backend.Call(players.front().first, "game_start", match);
    // A failed ASSERT leaves only this function; the test that called it runs on.
    ASSERT_EQ(started["suc"], 1) << started.dump();
    // What the backend answered is merged over the request, so the end is reported with the values
    // given at the start.
    match.update(started["response"]);
    ASSERT_EQ(backend.Call(players.front().first, "game_end", match)["suc"], 1);
}

void ReachLobby(DrivenGame& game) {
    constexpr int MOST_POPUPS = 20;
    game.WaitFor("soloButton");
    // The button can be there while the title is still up, so finding it is not enough.
    game.WaitUntilGone("LayerTitle");
    game.WaitUntilGone("LayerMessage");
    for (int i = 0; i < MOST_POPUPS; ++i) {
        game.WaitUntilGone("LayerNotificationBar");
        // A pop-up over the button makes it untappable, which is how an open one is noticed. Each
        // round sends one Escape and gives it 0.6 seconds to work.
        if (game.Find("soloButton").isTappable) return;
        game.PressKey("Escape");
        game.Step(0.6F);
    }
    throw std::runtime_error("The lobby never came free");
}

void Register(DrivenGame& game, const std::string& name) {
    game.Tap("guestButton");
    game.Tap("playerNameInputField");
    // Type names no field, so the tap just before it has to pick the one that takes the text.
    game.Type(name);
    game.Tap("femaleButton");
    game.Tap("registerButton");
    game.WaitUntilGone("LayerStart");
}

}  // namespace glintrove
