#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/api/game_api.h"
#include "backend/api/presets.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace glintrove::backend {

/// What a room service would have seen players say about their seats.
struct StatedSeats : RoomWitness {
    std::string IssueTicket(const std::string& userId, const std::string& /*name*/) override {
        return "ticket of " + userId;
    }

    std::optional<Choice> StatedChoice(const std::string& memberId, const std::string& masterId) const override {
        const auto stated = choices.find({memberId, masterId});
        return stated == choices.end() ? std::nullopt : std::optional(stated->second);
    }

    void SpendChoice(const std::string& memberId, const std::string& masterId) override {
        choices.erase({memberId, masterId});
    }

    bool IsMaster(const std::string& userId, const std::string& roomId) const override {
        const auto master = masters.find(roomId);
        return master != masters.end() && master->second == userId;
    }

    /// By member and master.
    std::map<std::pair<std::string, std::string>, Choice> choices;
    /// Each room's present master, by room.
    std::map<std::string, std::string> masters;
};

/// The game server with the real tables and a database of its own, without the network and on a clock of the test's.
class ApiTest : public testing::Test {
protected:
    ApiTest() { api.rooms = &rooms; }

    /// A Wednesday, 15:00 UTC: an hour before the game's day ends.
    static constexpr double START = 1'799'852'400;

    /// `member` says in `master`'s room that it takes that character and those power-ups.
    void State(const Credentials& member, const Credentials& master, const std::vector<std::string>& powerUps = {},
               const std::string& characterId = "sprig") {
        const std::string roomId = RoomOf(master);
        rooms.choices[{std::to_string(member.userId), std::to_string(master.userId)}] = {characterId, powerUps, roomId};
        rooms.masters[roomId] = std::to_string(master.userId);
    }

    /// The room of which `master` was the master when it started a match there.
    static std::string RoomOf(const Credentials& master) { return "room of " + std::to_string(master.userId); }

    Json Send(const Credentials& who, const std::string& method, Json arguments = Json::object()) {
        arguments.update({{"user_id", who.userId}, {"user_token", who.token}, {"client_ts", int64_t{1}}});
        const std::string body = arguments.dump();
        return Json::parse(api.Handle(method, body, signing.Sign(body, 1)));
    }

    /// A signed call that has passed its checks, for a test that runs it on its own. The test keeps its body.
    CheckedCall Checked(const Credentials& who, const std::string& method, Json arguments) {
        arguments.update({{"user_id", who.userId}, {"user_token", who.token}, {"client_ts", int64_t{1}}});
        const std::string& body = checkedBodies.emplace_back(arguments.dump());
        return std::get<CheckedCall>(api.Check(method, body, signing.Sign(body, 1)));
    }

    Json Succeed(const Credentials& who, const std::string& method, const Json& arguments = Json::object()) {
        Json reply = Send(who, method, arguments);
        EXPECT_EQ(reply["suc"], 1) << method << ' ' << arguments << ": " << reply["error"];
        return reply;
    }

    /// Also checks that the refusal left the caller's account as it was.
    void ExpectRefusal(Reason reason, const Credentials& who, const std::string& method,
                       const Json& arguments = Json::object()) {
        const std::string before = WriteAccount(Stored(who));
        EXPECT_EQ(Send(who, method, arguments)["error"]["msg"], reason.textKey) << method << ' ' << arguments;
        EXPECT_EQ(WriteAccount(Stored(who)), before) << method;
    }

    static Credentials SignedIn(const Json& reply) {
        return {reply["response"]["user_id"], reply["response"]["user_token"]};
    }

    Credentials Register() { return SignedIn(Succeed({}, "user_register", {{"name", "Ann"}, {"language", "en"}})); }
    Credentials Veteran() { return AddVeteran(database, catalogue.tables, now); }
    Account Stored(const Credentials& who) { return database.LoadAccount(who.userId).value_or(Account{}); }

    Json Record(const Credentials& who, const std::string& key) {
        return Succeed(who, "data_get", {{"data", {{key, ""}}}})["data"][0]["data"];
    }

    static Json Entry(const Credentials& who, const std::vector<std::string>& powerUps = {}) {
        return {{"user_id", who.userId}, {"character", "sprig"}, {"power_up_list", powerUps}};
    }

    static Json Result(const Credentials& who, int rank, int score = 1000) {
        return {{"user_id", who.userId}, {"rank", rank}, {"score", score}, {"solve", 6},
                {"quick_solve", 2},      {"combo", 3},   {"fault", 2},     {"average_solve_time", 4.5}};
    }

    static Json SoloStart(const Credentials& who, int order) {
        return {
            {"type", "single"}, {"stage_id", fmt::format("stage_{}_level_1", order)}, {"user_game_info", {Entry(who)}}};
    }

    Json Start(const Credentials& who, const Json& arguments) {
        return Succeed(who, "game_start", arguments)["response"]["user_game_id"];
    }

    /// The reply of "game_end".
    Json PlayStage(const Credentials& who, int order, double remainTime, int win = 1) {
        return Succeed(who, "game_end",
                       {{"user_game_id", Start(who, SoloStart(who, order))},
                        {"user_game_info", {Result(who, 1)}},
                        {"win", win},
                        {"remain_time", remainTime}});
    }

    /// Against the computer. Returns the match's id.
    Json PlayVersus(const Credentials& who, int rank) {
        Json id = Start(who, {{"type", "normal"}, {"user_game_info", {Entry(who)}}});
        Succeed(who, "game_end", {{"user_game_id", id}, {"user_game_info", {Result(who, rank)}}});
        return id;
    }

    Json WatchVideo(const Credentials& who, const std::string& placement, int completed = 1) {
        Json view = Succeed(who, "advertisement_start_video", {{"advertisement_key", placement}})["response"];
        view["completed"] = completed;
        Succeed(who, "advertisement_stop_video", view);
        return view["advertisement_transaction_id"];
    }

    double now = START;
    TempFolder folder;
    const Catalogue catalogue{ContentFolder() / "server", {"https://api", "https://assets"}};
    const Tuning& tuning = catalogue.tables.tuning;
    Database database{folder / "backend.db"};
    const SigningValues signing{12345678, "salt", "store key"};
    GameApi api{catalogue, database, signing, [this] { return now; }};
    StatedSeats rooms;
    std::deque<std::string> checkedBodies;
};

}  // namespace glintrove::backend
