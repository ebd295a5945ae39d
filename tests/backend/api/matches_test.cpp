#include "backend/api/api_fixture.h"
#include "backend/api/rules/calendar.h"

namespace glintrove::backend {
namespace {

using MatchesTest = ApiTest;

TEST_F(MatchesTest, AStagePaysEachStarOnceAndOnlyAClearOpensTheNext) {
    const Credentials ann = Register();
    const StageRow& stage = GetRow(catalogue.tables.stages, "stage_1_level_1");
    PlayStage(ann, 1, 80, 0);
    ExpectRefusal(NOT_AVAILABLE, ann, "game_start", SoloStart(ann, 2));

    const std::vector<std::tuple<double, int, size_t>> plays = {
        {stage.stars[1].remainTime - 0.1, 1, 1}, {stage.stars[2].remainTime, 7, 2}, {stage.stars[1].remainTime, 3, 0}};
    for (const auto& [remainTime, mask, newStars] : plays) {
        Json paid = PlayStage(ann, 1, remainTime)["response"]["user_game_reward"][0];
        EXPECT_EQ(paid["star_completed"], mask);
        EXPECT_EQ(paid["star_reward"]["items"].size(), newStars);
    }
    EXPECT_EQ(Record(ann, "user_stage")["items"][0]["star"], 7);
    Start(ann, SoloStart(ann, 2));
}

TEST_F(MatchesTest, StaminaRefillsInFractionsUpToItsMaximum) {
    const Credentials ann = Register();
    now += DAY_SECONDS;
    for (int64_t played = 0; played < tuning.staminaMax; ++played) Start(ann, SoloStart(ann, 1));
    now += tuning.staminaInterval * 0.75;
    ExpectRefusal(TOO_LITTLE_STAMINA, ann, "game_start", SoloStart(ann, 1));
    Succeed(ann, "user_update_name", {{"name", "Bea"}});
    now += tuning.staminaInterval * 0.75;
    Start(ann, SoloStart(ann, 1));
    EXPECT_NEAR(Record(ann, "status")["stamina"], 0.5, 1e-6);
}

TEST_F(MatchesTest, PowerUpsComeFromStockOrElseAtTheirPrice) {
    const Credentials ann = Register();
    const auto with = [&](const std::vector<std::string>& ids) {
        return Json{{"type", "normal"}, {"user_game_info", {Entry(ann, ids)}}};
    };
    const int64_t gems = Stored(ann).credit;
    for (int64_t played = 0; played <= tuning.unlockedPowerUpStock; ++played) Start(ann, with({"PupB005"}));
    EXPECT_EQ(Stored(ann).credit, gems - GetRow(catalogue.tables.powerUps, "PupB005").price.credit);
    ExpectRefusal(NOT_AVAILABLE, ann, "game_start", with({"PupB008"}));
    ExpectRefusal(BAD_REQUEST, ann, "game_start", with({"PupA001", "PupA001"}));

    const Credentials bob = Veteran();
    ExpectRefusal(NOT_AVAILABLE, bob, "game_start",
                  {{"type", "normal"}, {"user_game_info", {Entry(bob, {"PupB001", "PupB002", "PupB003"})}}});
}

TEST_F(MatchesTest, OneReportSettlesBothPlayersOnceAndStrangersGetNothing) {
    const Credentials master = Veteran(), guest = Register(), stranger = Veteran();
    const Json start = {{"type", "normal"}, {"user_game_info", {Entry(master), Entry(guest, {"PupA002"})}}};
    State(guest, master, {"PupA002"});
    ExpectRefusal(NOT_AVAILABLE, master, "game_start", start);
    ExpectRefusal(BAD_REQUEST, stranger, "game_start", start);
    PlayVersus(guest, 1);

    const Account before = Stored(guest);
    const Json match = {
        {"user_game_id", Start(master, {{"type", "normal"}, {"user_game_info", {Entry(master), Entry(guest)}}})}};
    EXPECT_EQ(Stored(guest).stamina, before.stamina - 1);
    Json report = match;
    report["user_game_info"] = {Result(master, 2), Result(guest, 1, 2500)};
    ExpectRefusal(NOT_READY, guest, "game_reward", match);
    ExpectRefusal(MATCH_UNKNOWN, stranger, "game_end", report);

    const Json first = Succeed(master, "game_end", report);
    EXPECT_FALSE(first.contains("extra"));
    Json collected = Succeed(guest, "game_reward", match);
    EXPECT_EQ(collected["extra"]["popup"][0]["type"], "level_up");
    EXPECT_EQ(collected["extra"]["power_up_unlock"], Json({"PupB003"}));
    EXPECT_EQ(collected["response"]["rank_weekly"][0]["progress"], 2 * tuning.winReward.channelScore);
    EXPECT_THAT(collected["data"].dump(), testing::HasSubstr(R"("max_score":2500)"));

    report["user_game_info"] = {Result(master, 1), Result(guest, 2)};
    EXPECT_EQ(Succeed(guest, "game_end", report)["response"], first["response"]);
    EXPECT_FALSE(Succeed(guest, "game_reward", match).contains("extra"));
    EXPECT_EQ(Stored(guest).coin, before.coin + tuning.winReward.coin);
    EXPECT_EQ(Record(master, "user_game_stat")["today_lose"], 1);
    ExpectRefusal(MATCH_UNKNOWN, stranger, "game_reward", match);
}

TEST_F(MatchesTest, OnlyThePresentMasterOfTheMatchsRoomSettlesIt) {
    const Credentials master = Veteran(), guest = Veteran();
    const auto play = [&] {
        State(guest, master);
        return Json{
            {"user_game_id", Start(master, {{"type", "normal"}, {"user_game_info", {Entry(master), Entry(guest)}}})}};
    };
    const auto report = [](Json match, const Credentials& winner, const Credentials& loser, int score = 1000) {
        match["user_game_info"] = {Result(winner, 1, score), Result(loser, 2)};
        return match;
    };

    // The guest is also the master of a room of its own, where the match was not played.
    const Json first = play();
    rooms.masters[RoomOf(guest)] = std::to_string(guest.userId);
    const std::string masterBefore = WriteAccount(Stored(master));
    ExpectRefusal(BAD_REQUEST, guest, "game_end", report(first, guest, master, 1'000'000));
    ExpectRefusal(NOT_READY, master, "game_reward", first);
    EXPECT_EQ(WriteAccount(Stored(master)), masterBefore);
    Succeed(master, "game_end", report(first, master, guest));
    EXPECT_EQ(Succeed(guest, "game_reward", first)["response"]["user_game_info"]["rank"], 2);
    EXPECT_LT(Stored(guest).maxMatchScore, 1'000'000);

    // The master has left the room, and the guest is its master now.
    const Json second = play();
    rooms.masters[RoomOf(master)] = std::to_string(guest.userId);
    ExpectRefusal(BAD_REQUEST, master, "game_end", report(second, master, guest));
    Succeed(guest, "game_end", report(second, guest, master));
    EXPECT_EQ(Succeed(master, "game_reward", second)["response"]["user_game_info"]["rank"], 2);

    // Without a room service nobody settles a match of two.
    const Json third = play();
    api.rooms = nullptr;
    ExpectRefusal(BAD_REQUEST, guest, "game_end", report(third, guest, master));
}

TEST_F(MatchesTest, AnotherSeatIsTakenOnlyAsItsPlayerStatedItInTheCallersRoom) {
    const Credentials master = Veteran(), victim = Veteran(), other = Veteran();
    const auto start = [&](const std::vector<std::string>& powerUps, const std::string& characterId = "sprig") {
        Json seat = Entry(victim, powerUps);
        seat["character"] = characterId;
        return Json{{"type", "normal"}, {"user_game_info", {Entry(master), seat}}};
    };
    const std::string untouched = WriteAccount(Stored(victim));
    ExpectRefusal(BAD_REQUEST, master, "game_start", start({}));
    // Stated in another master's room.
    State(victim, other, {"PupA001"});
    ExpectRefusal(BAD_REQUEST, master, "game_start", start({"PupA001"}));

    State(victim, master, {"PupA001", "PupA003"});
    for (const Json& forged : {start({"PupA001", "PupA002"}), start({"PupA002"}), start({"PupA001"}, "tock")}) {
        ExpectRefusal(BAD_REQUEST, master, "game_start", forged);
    }
    ExpectRefusal(
        BAD_REQUEST, master, "game_start",
        {{"type", "single"}, {"stage_id", "stage_1_level_1"}, {"user_game_info", {Entry(master), Entry(victim)}}});
    EXPECT_EQ(WriteAccount(Stored(victim)), untouched);

    // The master may leave out what the player chose, but takes nothing else, and only once.
    Start(master, start({"PupA003"}));
    ExpectRefusal(BAD_REQUEST, master, "game_start", start({"PupA003"}));
    const Account charged = Stored(victim);
    EXPECT_EQ(charged.stamina, Stored(other).stamina - 1);
    EXPECT_EQ(CountOf(charged.powerUps, "PupA003"), CountOf(Stored(other).powerUps, "PupA003") - 1);
    EXPECT_EQ(CountOf(charged.powerUps, "PupA001"), CountOf(Stored(other).powerUps, "PupA001"));
}

TEST_F(MatchesTest, GrowthAndCharacterSkillsRaiseTheReward) {
    const Credentials bob = Veteran();
    Json start = SoloStart(bob, 1);
    start["user_game_info"][0].update({{"character", "tock"}, {"power_up_list", {"PupA002"}}});
    const Json match = {
        {"user_game_id", Start(bob, start)}, {"user_game_info", Json::array()}, {"win", 1}, {"remain_time", 1}};
    Succeed(bob, "game_end", match);
    Json reply = Succeed(bob, "game_reward", match);
    const Reward& plain = catalogue.tables.stages[0].reward;
    EXPECT_EQ(reply["response"]["reward"]["coin"], plain.coin * 175 / 100);
    EXPECT_EQ(reply["response"]["reward"]["exp"], plain.exp * 150 / 100);
    EXPECT_EQ(reply["extra"]["character_skill_activated"], Json({"CharSkillA03"}));
}

TEST_F(MatchesTest, ContinuesAndDoubledRewardsArePaidFor) {
    const Credentials ann = Register();
    Json proceed = {
        {"user_game_id", Start(ann, SoloStart(ann, 1))}, {"free", 1}, {"advertisement_transaction_id", nullptr}};
    ExpectRefusal(NOT_OWNED, ann, "game_continue", proceed);
    proceed["free"] = 0;
    Succeed(ann, "game_continue", proceed);
    ExpectRefusal(TOO_FEW_GEMS, ann, "game_continue", proceed);
    proceed["advertisement_transaction_id"] = WatchVideo(ann, "admob_game_continue_free_ad");
    Succeed(ann, "game_continue", proceed);
    ExpectRefusal(ALREADY_CLAIMED, ann, "game_continue", proceed);

    Json doubling = {{"user_game_id", PlayVersus(ann, MatchResult::DRAW).dump()}};
    const int64_t coins = Stored(ann).coin;
    ExpectRefusal(VIDEO_NOT_WATCHED, ann, "game_advertisement_reward", doubling);
    doubling["advertisement_transaction_id"] = WatchVideo(ann, "admob_double_golden_chest_ticket_ad");
    Succeed(ann, "game_advertisement_reward", doubling);
    EXPECT_EQ(Stored(ann).coin, coins + tuning.drawReward.coin);
    doubling["advertisement_transaction_id"] = WatchVideo(ann, "admob_double_golden_chest_ticket_ad");
    ExpectRefusal(ALREADY_CLAIMED, ann, "game_advertisement_reward", doubling);
}

TEST_F(MatchesTest, TheWeeklyRankingPaysByRankOnceItHasEnded) {
    const Credentials ann = Register(), bob = Register();
    for (const Credentials& winner : {ann, bob, bob}) PlayVersus(winner, 1);
    Json weekly = Record(ann, "user_game_rank_weekly");
    EXPECT_EQ(weekly["rank"], 2);
    EXPECT_EQ(weekly["list"][0]["user_id"], bob.userId);
    EXPECT_EQ(Record(ann, "user_game_rank/solve_rate")["progress"], 75);
    EXPECT_EQ(Record(ann, "user_game_rank/average_solve_time")["progress"], 4.5);

    const auto claim = [&](const Credentials& who) {
        return Succeed(who, "game_rank_weekly_reward")["response"]["reward"].get<Reward>();
    };
    now = weekly["reset_ts"].get<double>() - 1;
    EXPECT_EQ(claim(ann).credit, 0);
    now += 1;
    EXPECT_TRUE(Record(ann, "user_game_rank_weekly")["list"].empty());
    EXPECT_EQ(claim(ann).credit, catalogue.tables.rankRewards[1].reward.credit);
    EXPECT_EQ(claim(bob).ItemQuantity(weekly["character_id"].get<std::string>() + "_shard"),
              catalogue.tables.rankRewards[0].shards);
    EXPECT_EQ(claim(bob).credit, 0);
}

}  // namespace
}  // namespace glintrove::backend
