/*
 * Plays versus matches, against the computer or between two games, and checks that the scores,
 * marks, names and results on screen agree with each other and with the backend's records. Tests
 * with two games mostly begin with Meet and compare the views with ExpectAgreement, which swaps
 * the sides. Where the traffic is to be measured or the room service is to vanish, a UdpRelay
 * stands in between. RouteThroughRelay then has to run before Meet, because the games are started
 * with whatever settings file the fixture names at that moment.
 */
#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>

#include "backend/api/database.h"
#include "journeys/versus_journey.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace glintrove {
namespace {

using Versus = VersusJourney;

/// Stands between the games and the backend's room service on a loopback port of its own, and passes datagrams both
/// ways until it is destroyed: then the service is gone for the games, and they for it.
class UdpRelay {
public:
    explicit UdpRelay(uint16_t servicePort) : front(Bound()) {
        service.sin_family = AF_INET;
        service.sin_port = htons(servicePort);
        service.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Started last, because the thread reads the service address set above.
        worker = std::jthread([this](const std::stop_token& stop) { Pass(stop); });
    }

    ~UdpRelay() {
        // Assigning an empty jthread asks the running one to stop and joins it. Only then can the
        // sockets be closed, as the thread would otherwise go on polling them.
        worker = {};
        for (const auto& [client, socket] : upstream) close(socket);
        close(front);
    }

    /// What one game sent the service: in all, and in its busiest second.
    struct Traffic {
        size_t total = 0;
        size_t busiestSecond = 0;
    };

    // Can be called while the relay is running, as the lock keeps the worker from counting
    // meanwhile. The entries are ordered by the games' address and port, which does not tell which
    // one is the master.
    std::vector<Traffic> Sent() const {
        const std::scoped_lock lock(counting);
        std::vector<Traffic> all;
        for (const auto& [client, tenths] : sent) {
            Traffic& traffic = all.emplace_back();
            // Tries each tenth with traffic as the start of a second and adds up the ten tenths
            // from there. With 100 bytes in tenth 5, 200 in 14 and 300 in 15, the start at 5 gives
            // 300, the one at 14 gives 500 and the one at 15 gives 300, so the busiest second has
            // 500. A start without traffic could not give more.
            for (const auto& [tenth, bytes] : tenths) {
                traffic.total += bytes;
                size_t second = 0;
                for (auto within = tenths.lower_bound(tenth); within != tenths.end() && within->first < tenth + 10;)
                    second += (within++)->second;
                traffic.busiestSecond = std::max(traffic.busiestSecond, second);
            }
        }
        return all;
    }

    uint16_t Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // The system has chosen the port, so it has to be asked for it.
        getsockname(front, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

private:
    using Client = std::pair<uint32_t, uint16_t>;

    // The port stays 0, which lets the system pick a free one, so relays and games running side by
    // side do not collide.
    static int Bound() {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        return socket;
    }

    /// Each game reaches the service from a socket of its own, so that the service tells them apart.
    void Pass(const std::stop_token& stop) {
        // Larger than the biggest UDP payload, so no datagram is cut short.
        std::array<char, 65536> datagram{};
        while (!stop.stop_requested()) {
            // Built anew each round, so that a game that has just appeared is listened to from the
            // next round on. The front socket is at index 0, the upstream ones follow.
            std::vector<pollfd> sockets{{front, POLLIN, 0}};
            for (const auto& [client, socket] : upstream) sockets.push_back({socket, POLLIN, 0});
            // The wait ends after 10 ms even without traffic, so that a request to stop is noticed
            // soon and the destructor is not held up.
            if (poll(sockets.data(), sockets.size(), 10) <= 0) continue;
            if (sockets[0].revents & POLLIN) {
                sockaddr_in from{};
                socklen_t size = sizeof from;
                const ssize_t length =
                    recvfrom(front, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
                // Address and port stay in network byte order, since they serve only as a key.
                const Client client{from.sin_addr.s_addr, from.sin_port};
                if (!upstream.contains(client)) {
                    upstream[client] = Bound();
                    // The way back: an answer arrives on the upstream socket, and this tells which
                    // game it is for.
                    clients[upstream[client]] = from;
                }
                if (length > 0) {
                    sendto(upstream[client], datagram.data(), length, 0, reinterpret_cast<const sockaddr*>(&service),
                           sizeof service);
                    // Milliseconds divided by 100: 12345 ms falls into tenth 123. The steady clock
                    // keeps the tenths in order even if the system time is changed.
                    const auto tenth = std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count() /
                                       100;
                    // Only the counts are shared with other threads. The socket maps belong to the
                    // worker until it is joined, and need no lock.
                    const std::scoped_lock lock(counting);
                    sent[client][tenth] += static_cast<size_t>(length);
                }
            }
            for (size_t i = 1; i < sockets.size(); ++i) {
                if (!(sockets[i].revents & POLLIN)) continue;
                const ssize_t length = recv(sockets[i].fd, datagram.data(), datagram.size(), 0);
                // Answers leave through the front socket, so that a game sees them come from the
                // address it sent to.
                const sockaddr_in& to = clients[sockets[i].fd];
                if (length > 0)
                    sendto(front, datagram.data(), length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
        }
    }

    const int front;
    sockaddr_in service{};
    // Filled when a game's first datagram arrives; the destructor closes these sockets.
    std::map<Client, int> upstream;
    std::map<int, sockaddr_in> clients;
    mutable std::mutex counting;
    /// By the tenth of a second.
    std::map<Client, std::map<int64_t, size_t>> sent;
    std::jthread worker;
};

/// Routes the journey's games to the room service through a relay of its own.
UdpRelay& RouteThroughRelay(std::filesystem::path& settingsFile, std::optional<UdpRelay>& relay,
                            const TempFolder& folder) {
    auto settings = nlohmann::json::parse(ReadFile(settingsFile).value());
    const std::string address = settings["ROOM_SERVER_ADDRESS"];
    relay.emplace(static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    settings["ROOM_SERVER_ADDRESS"] = "127.0.0.1:" + std::to_string(relay->Port());
    // The changed settings go into a file of their own and the caller's path is turned to it, so
    // the original stays as it was. Only games started from now on use the relay, and the folder
    // has to outlive their use of the file.
    settingsFile = folder.Path() / "settings.json";
    EXPECT_TRUE(WriteFile(settingsFile, settings.dump()));
    return *relay;
}

TEST_F(Versus, TheComputerPlaysFiveTurnsAndTheWinnerIsPaid) {
    const int64_t coins = backend.BalancesOf(masterAccount).coins;
    const auto game = LaunchToLobby(masterAccount);
    SearchOpponent(*game);
    AwaitFirstTurn(*game);
    ASSERT_EQ(UnfoundPieces(*game).size(), 10U);
    TapWrong(*game);
    // A player starts with 100, and a wrong tap costs 50.
    EXPECT_EQ(Scores(*game)[0], 50);
    for (int i = 0; i < 3; ++i) FindPiece(*game);
    game->Step(0.3F);
    game->Shot("playing");
    ClearPhoto(*game);
    // The player taps no more after this, so the score read here is still the final one when it is
    // compared with the computer's.
    const int own = Scores(*game)[0];

    game->WaitForText("Round 5", 80);
    game->WaitForText("Game set!");
    EXPECT_NE(Scores(*game)[1], 100) << "the computer has played";
    const bool hasWon = own > Scores(*game)[1];
    game->WaitUntilTappable("okButton");
    game->Shot("result");
    EXPECT_EQ(game->TextOf("gameResultText"), hasWon ? "Winner!" : "Defeat");
    const auto texts = [&](const std::string& name) {
        std::vector<std::string> shown;
        for (const SeenNode& node : game->FindAll("VersusResult/" + name)) shown.push_back(node.text);
        return shown;
    };
    EXPECT_THAT(texts("place"), hasWon ? testing::ElementsAre("Winner!", "") : testing::ElementsAre("", "Winner!"));
    EXPECT_THAT(texts("bonus"), testing::ElementsAre("0", "0")) << "no skill gives a bonus";
    // The amount on the result screen has to be the difference in the backend's balance since
    // before the match.
    EXPECT_EQ(game->TextOf("coinAmount"), "X" + std::to_string(backend.BalancesOf(masterAccount).coins - coins));
    game->Tap("okButton");
    ReachLobby(*game);
}

TEST_F(Versus, ANewEntrantToTheWeeklyRankingIsShownNoFallAndARankedPlayerItsChange) {
    const auto game = LaunchToLobby(masterAccount);
    const auto playTheComputer = [&] {
        SearchOpponent(*game);
        AwaitFirstTurn(*game);
        PlayOut(*game);
        game->WaitUntilTappable("okButton");
    };
    // Lists the texts in the order of the tree: the rank first, then the score.
    const auto shown = [&](const std::string& name) {
        std::vector<std::string> texts;
        for (const SeenNode& node : game->FindAll("WeeklyChange/" + name)) texts.push_back(node.text);
        return texts;
    };
    playTheComputer();
    game->Shot("entrant");
    EXPECT_FALSE(game->Shows("WeeklyChange")) << "it had no rank to fall from";
    game->Tap("okButton");
    ReachLobby(*game);

    // The first match has put the player into the ranking, so its score is the base from which the
    // second match's change is measured.
    const int64_t score = backend.Record(masterAccount, "user_game_rank_weekly")["progress"];
    playTheComputer();
    game->Shot("ranked");
    const int64_t gained = backend.Record(masterAccount, "user_game_rank_weekly")["progress"].get<int64_t>() - score;
    EXPECT_THAT(shown("value"), testing::ElementsAre("1", std::to_string(score + gained)));
    // The change is shown without its sign, hence the absolute value. The rank was 1 and stays 1,
    // so its change is 0.
    EXPECT_THAT(shown("delta"), testing::ElementsAre("0", std::to_string(std::abs(gained))));
}

TEST_F(Versus, TheAverageTimeToAFindCountsEachFindInItsOwnTurn) {
    // The backend keeps an average. Multiplied by the number of finds it gives the total seconds,
    // and totals can be subtracted to leave just this match.
    const auto totals = [&] {
        const nlohmann::json stat = backend.Record(masterAccount, "user_game_stat");
        return std::pair{stat["solve"].get<double>(),
                         stat["average_solve_time"].get<double>() * stat["solve"].get<double>()};
    };
    const auto [findsBefore, secondsBefore] = totals();
    const auto game = LaunchToLobby(masterAccount);
    SearchOpponent(*game);
    AwaitFirstTurn(*game);
    game->Step(8);
    FindPiece(*game);
    AwaitNextTurn(*game);
    FindPiece(*game);
    game->WaitForText("Game set!", 90);
    game->WaitUntilTappable("okButton");

    const auto [finds, seconds] = totals();
    // The mean expected below is 4.25 s, and 3.5 to 5 s pass. If the second find were timed from
    // the start of the match, the whole first turn would be added and the mean would be far too
    // high.
    ASSERT_EQ(finds - findsBefore, 2);
    // About 8 s into the first turn and half a second into the second.
    EXPECT_NEAR((seconds - secondsBefore) / 2, (8 + 0.5) / 2, 0.75);
}

TEST_F(Versus, EveryCollectionBonusIsNamedOnItsTagAndNoScreenShowsATextKey) {
    {
        // Written and committed in a scope of its own before the game is launched, so that it
        // signs in to an account that already has the whole cast at level 4.
        backend::Database database(backend.Folder().DatabaseFile());
        backend::Database::Transaction transaction(database, backend::Database::Transaction::Mode::Write);
        backend::Account account = database.LoadAccount(masterAccount.id).value();
        const auto cast = nlohmann::json::parse(ReadFile(ContentFolder() / "server/tables/character.json").value());
        for (const auto& character : cast["items"]) account.characters[character["id"].get<std::string>()] = 4;
        database.SaveAccount(account);
        transaction.Commit();
    }
    const auto game = LaunchToLobby(masterAccount);
    ExpectNoRawTextKey(*game);
    SearchOpponent(*game, {.actives = {"PupB005", "PupB008"}});
    AwaitFirstTurn(*game);
    // One reflection without a bonus and four from the collection make 5.
    EXPECT_EQ(game->TextOf("PupB008Button/countText"), "5") << "four more reflections";

    game->Tap("PupB005Button");
    game->WaitForText("Double Hint", 5);
    game->Step(0.5F);
    ExpectNoRawTextKey(*game);
    game->Shot("hint");
    // The notice need not come with the first wrong tap, so up to ten pairs of a find and a wrong
    // tap are played. The check after the loop fails if none of them brought it.
    for (int attempt = 0; attempt < 10 && !game->ShowsText("No Penalty"); ++attempt) {
        FindPiece(*game);
        TapWrong(*game);
    }
    EXPECT_TRUE(game->ShowsText("No Penalty"));
    game->Step(0.4F);
    game->Shot("forgiven");
    ExpectNoRawTextKey(*game);

    AwaitNextTurn(*game);
    PlayOut(*game);
    ExpectNoRawTextKey(*game);
    game->WaitUntilTappable("okButton");
    ExpectNoRawTextKey(*game);
    game->Tap("okButton");
    ReachLobby(*game);
    ExpectNoRawTextKey(*game);
}

TEST_F(Versus, TwoGamesAgreeOnEveryScoreAndMarkAlsoWhenBothTapOnePiece) {
    Meet();
    FindPiece(*master);
    FindPiece(*guest);
    // A fault on one side only gives the scores something to differ in, so that sides that were
    // not swapped would be noticed.
    TapWrong(*guest);
    ExpectAgreement();

    const auto before = Scores(*master);
    // One position serves both games, as they show the same photo in the same place.
    const Vec2 contested = UnfoundPieces(*master).at(0).rect.Centre();
    auto atOnce = std::async([&] { guest->TapAt(contested); });
    master->TapAt(contested);
    atOnce.get();
    ExpectAgreement();
    // The two comparisons add up as numbers: 1 means that one player got the piece, 2 that both
    // were paid for it, 0 that neither was.
    EXPECT_EQ((Scores(*master)[0] > before[0]) + (Scores(*master)[1] > before[1]), 1);

    guest->Tap("emojiButton");
    guest->Tap("face_cool");
    master->WaitFor("emojiBubble");
    master->Shot("master");
    guest->Shot("guest");

    AwaitNextTurn(*guest);
    const int64_t wins = Wins(guestAccount);
    // Only the guest plays on from here, which is why it is the one expected to win.
    PlayOut(*guest);
    guest->WaitForText("Winner!");
    master->WaitForText("Defeat");
    master->WaitUntilTappable("okButton");
    master->Shot("result");
    // A game lists its own player first, so the scores are compared crosswise.
    EXPECT_EQ(master->FindAll("VersusResult/score").at(0).text, guest->FindAll("VersusResult/score").at(1).text);
    EXPECT_EQ(master->FindAll("VersusResult/score").at(1).text, guest->FindAll("VersusResult/score").at(0).text);
    EXPECT_EQ(Wins(guestAccount), wins + 1);
}

TEST_F(Versus, PlayersNamedAsTheyTypedMeetAndEverySideShowsTheirNamesWhole) {
    // An emoji with its selector, and a Persian name whose spelling needs a non-joiner.
    const std::string ann = "Ann\u2764\uFE0F", alireza = "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627";
    // The names are set before the games start, so that they already show them when they reach the
    // lobby.
    ASSERT_EQ(backend.Call(masterAccount, "user_update_name", {{"name", ann}})["suc"], 1);
    ASSERT_EQ(backend.Call(guestAccount, "user_update_name", {{"name", alireza}})["suc"], 1);
    const auto texts = [](DrivenGame& game, const std::string& name) {
        std::vector<std::string> shown;
        for (const SeenNode& node : game.FindAll(name)) shown.push_back(node.text);
        return shown;
    };
    master = Enter(masterAccount, 1);
    guest = Enter(guestAccount, 2);
    EXPECT_EQ(master->TextOf("playername"), ann);
    EXPECT_EQ(guest->TextOf("playername"), alireza);
    master->Shot("lobby");

    // The same order as in Meet: the first game has to be waiting before the second one searches,
    // or the roles could be reversed. Meet itself is not used, as the lobbies are looked at first.
    SearchOpponent(*master);
    master->WaitUntilTappable("StartWithAIBtn");
    SearchOpponent(*guest);
    AwaitFirstTurn(*guest);
    master->WaitUntilGone("startPage");
    // A player's own panel says "Me"; only the opponent's shows a name. The result screen further
    // down names both.
    EXPECT_THAT(texts(*master, "PlayerPanel/playerName"), testing::ElementsAre("Me", alireza));
    EXPECT_THAT(texts(*guest, "PlayerPanel/playerName"), testing::ElementsAre("Me", ann));
    guest->Shot("match");

    AwaitNextTurn(*guest);
    PlayOut(*guest);
    guest->WaitForText("Winner!");
    master->WaitUntilTappable("okButton");
    EXPECT_THAT(texts(*master, "VersusResult/name"), testing::ElementsAre(ann, alireza));
    master->Shot("result");

    master->Tap("okButton");
    ReachLobby(*master);
    master->Tap("playButton");
    master->WaitForText(alireza);
    master->WaitForText(ann);
    master->Step(1);
    master->Shot("ranking");
}

TEST_F(Versus, AKilledMasterComesBackToTheTurnTheScoresAndTheMarks) {
    Meet();
    FindPiece(*master);
    master->Kill();
    master->Relaunch();
    // The guest takes over, and keeps the match in a turn that has marks of its own.
    while (!master->Shows("MatchHud") || master->Shows("sceneLoadScreen")) {
        // Taps only when the turn has no marks yet, so about one piece a turn is found. That
        // leaves marks for the returning master to restore, without using up the photo.
        if (FoundPieces(*guest).empty()) guest->TapAt(UnfoundPieces(*guest).at(0).rect.Centre());
        guest->Step(0.5F);
    }
    ExpectAgreement();
    // The start score is 100, so the find made before the kill has to be included.
    EXPECT_GT(Scores(*master)[0], 100);

    AwaitNextTurn(*master);
    FindPiece(*master);
    ExpectAgreement();
    guest->Pause();
    guest->Resume();
    // The wait for the old GameManager to go has to come first, or it would itself satisfy the
    // wait for the new one.
    guest->WaitUntilGone("GameManager");
    guest->WaitFor("GameManager");
    guest->WaitUntilGone("sceneLoadScreen");
    ExpectAgreement();
    EXPECT_FALSE(FoundPieces(*guest).empty());
    EXPECT_TRUE(guest->Shows("PlayerPanel/crown"));
    guest->Shot("back");
}

TEST_F(Versus, TheGuestFinishesWithoutItsMasterWhoIsToldLater) {
    Meet();
    // The master is gone before the last turns are played, so the guest has to reach the result
    // alone.
    master->Kill();
    AwaitNextTurn(*guest);
    PlayOut(*guest);
    guest->WaitForText("Winner!");

    master->Relaunch();
    master->WaitForText("That match is already over.");
    master->Tap("LayerAlert/confirmButton");
    ReachLobby(*master);
}

TEST_F(Versus, TwoGamesThatTapEveryTenthOfASecondForAWholeMatchBothShowTheResultOfOneSettlement) {
    const TempFolder folder;
    std::optional<UdpRelay> relay;
    RouteThroughRelay(settingsFile, relay, folder);
    const auto faults = [&](const TestAccount& account) {
        return backend.Record(account, "user_game_stat")["fault"].get<int64_t>();
    };
    const int64_t masterFaults = faults(masterAccount), guestFaults = faults(guestAccount);
    Meet();

    // Taps ten places in turn along the middle of the photo, from 0.1 to 0.82 of its width. The
    // end of the match is looked for only at every twentieth tap, so that the search hardly slows
    // the tapping. Returns the number of taps, which is the upper limit for the faults.
    const auto tapOnAndOn = [](DrivenGame& game) {
        const Rect photo = game.Find("Left Photo").rect;
        int taps = 0;
        // For longer than a match lasts, unless it ends.
        for (; taps < 2000 && (taps % 20 != 0 || !game.Shows("EndBanner")); ++taps) {
            game.TapAt(photo.At({0.1F + 0.08F * static_cast<float>(taps % 10), 0.5F}));
            game.Step(0.05F);
        }
        return taps;
    };
    // Runs on a thread of its own, so that both games tap at the same time. Its result is fetched
    // before the guest is used here again.
    auto guestTaps = std::async(std::launch::async, [&] { return tapOnAndOn(*guest); });
    const int masterTaps = tapOnAndOn(*master);
    const int taps = guestTaps.get();
    for (DrivenGame* game : {master.get(), guest.get()}) game->WaitUntilTappable("ScoreBoardController/okButton", 120);
    // The traffic is only printed; no limit is checked.
    for (const UdpRelay::Traffic& traffic : relay->Sent()) {
        fmt::print("A game sent the room service {} bytes in all, {} in its busiest second\n", traffic.total,
                   traffic.busiestSecond);
    }
    fmt::print("The master tapped {} times, the guest {}\n", masterTaps, taps);

    // Each is settled once, with no more faults than taps.
    const int64_t masterCounted = faults(masterAccount) - masterFaults,
                  guestCounted = faults(guestAccount) - guestFaults;
    // The sum is checked because either player alone may have no fault, for instance if the other
    // one's taps came first.
    EXPECT_GT(masterCounted + guestCounted, 0);
    EXPECT_LE(masterCounted, masterTaps);
    EXPECT_LE(guestCounted, taps);
}

TEST_F(Versus, WithoutTheRoomServiceBothEndInAWorkingLobby) {
    const TempFolder folder;
    std::optional<UdpRelay> rooms;
    RouteThroughRelay(settingsFile, rooms, folder);

    Meet();
    // Destroys the relay in the middle of the match. Its sockets close while the backend itself
    // keeps running, so the lobby can still be reached afterwards.
    rooms.reset();
    for (DrivenGame* game : {master.get(), guest.get()}) {
        game->WaitForText("The match server cannot be reached.", 60);
        game->Tap("LayerAlert/confirmButton");
        ReachLobby(*game);
    }
}

}  // namespace
}  // namespace glintrove
