/*
 * Takes a match from its start to its rewards. `GameStart` checks the seats and saves the match,
 * `GameContinue` charges for going on, `GameEnd` settles it, and `GameReward` and
 * `GameAdvertisementReward` work from what was settled. The saved `Match` carries the state
 * between these calls: `hasEnded` parts the two phases, and each seat keeps its result and
 * rewards, so the later calls do not take them from the client again. For matches of several
 * players the room service confirms the other seat and who may report.
 */
#include "backend/api/methods/methods.h"
#include "backend/api/rankings.h"
#include "backend/api/rules/calendar.h"

namespace glintrove::backend {
namespace {

constexpr const char* CONTINUE_PLACEMENT = "admob_game_continue_free_ad";
constexpr const char* DOUBLE_REWARD_PLACEMENT = "admob_double_golden_chest_ticket_ad";
constexpr size_t VERSUS_SEATS = 2;

// Far beyond what a match can yield; they keep a forged report from overflowing a total.
constexpr int64_t MAX_RANK = 4;
constexpr int64_t MAX_SCORE = 1'000'000;
constexpr int64_t MAX_TAPS = 10'000;
constexpr double MAX_FIND_SECONDS = 600;

// The reference points into `match`, so it lasts only as long as the match and its list of seats
// stay as they are.
Seat& SeatOf(Match& match, int64_t accountId) {
    const auto seat = std::ranges::find(match.seats, accountId, &Seat::accountId);
    Require(seat != match.seats.end(), MATCH_UNKNOWN);
    return *seat;
}

/// The match that the call names, if the caller plays in it.
Match CallersMatch(Call& call) {
    const int64_t callerId = call.Caller().account.id;
    std::optional<Match> match = call.database.LoadMatch(call.arguments.Integer("user_game_id"));
    // A match that does not exist and one that the caller has no seat in give the same error. The
    // result is a copy, so changes last only if the method saves it.
    Require(match && std::ranges::count(match->seats, callerId, &Seat::accountId) > 0, MATCH_UNKNOWN);
    return *match;
}

/// Another player's seat must be one that the player took in the caller's room, with the power-ups that the player's
/// own client chose there: the room service heard both. Returns that room.
std::string RequireVouchedSeat(const Call& call, const Seat& seat, int64_t callerId) {
    RoomWitness* rooms = call.services.rooms;
    // Without a room service nothing can be stated, so a seat for another player is refused.
    const auto stated =
        rooms ? rooms->StatedChoice(std::to_string(seat.accountId), std::to_string(callerId)) : std::nullopt;
    Require(stated && stated->characterId == seat.characterId, BAD_REQUEST);
    // Each power-up of the seat must be among those stated, but the seat may list fewer.
    for (const std::string& powerUp : seat.powerUps)
        Require(std::ranges::count(stated->powerUps, powerUp) > 0, BAD_REQUEST);
    return stated->roomId;
}

/// Only the master reports a match of several players. The master changes only when it leaves the room, and the new
/// one reports in its place.
bool MayReport(Call& call, const Match& match) {
    if (match.seats.size() == 1) return true;
    RoomWitness* rooms = call.services.rooms;
    return rooms && rooms->IsMaster(std::to_string(call.Caller().account.id), match.roomId);
}

// An average find time outside the range is moved to the nearest end: 700 seconds count as 600,
// and -3 as 0.
MatchResult ReadResult(const Arguments& info) {
    return {.rank = info.Integer("rank", MatchResult::DRAW, MAX_RANK),
            .score = info.Integer("score", -MAX_SCORE, MAX_SCORE),
            .finds = info.Integer("solve", 0, MAX_TAPS),
            .quickFinds = info.Integer("quick_solve", 0, MAX_TAPS),
            .combo = info.Integer("combo", 0, MAX_TAPS),
            .faults = info.Integer("fault", 0, MAX_TAPS),
            .averageFindTime = std::clamp(info.Real("average_solve_time"), 0.0, MAX_FIND_SECONDS)};
}

void Settle(Call& call, Match& match) {
    // All results are read and checked before anybody is paid. An entry for a player without a
    // seat is refused.
    for (const Arguments& info : call.arguments.Objects("user_game_info")) {
        SeatOf(match, info.Integer("user_id")).result = ReadResult(info);
    }
    const auto hasWon = [](const Seat& seat) { return seat.result.rank == 1; };
    // No winner at all is allowed, as in a draw; two are not.
    Require(std::ranges::count_if(match.seats, hasWon) <= 1, BAD_REQUEST);

    const Board weekly = WeeklyBoard(GameWeek(call.now));
    // Taken for all seats before the first score is posted, since one player's new score can move
    // another's rank.
    for (Seat& seat : match.seats) seat.weeklyBefore = call.database.StandingOf(weekly, seat.accountId);
    for (Seat& seat : match.seats) {
        Player& player = call.Edit(seat.accountId);
        if (match.IsSolo()) {
            SettleStage(player, seat, GetRow(call.tables.stages, match.stageId), call.arguments.Integer("win") == 1,
                        call.arguments.Real("remain_time"));
        } else {
            SettleVersus(player, seat, call.services.dice);
        }
        PostScores(call.database, player);
    }
    // A second pass, once all scores are in. If A stands 3rd and B then overtakes A, A's rank is
    // 4, but reading it inside the loop above would still have given 3.
    for (Seat& seat : match.seats) seat.weeklyAfter = call.database.StandingOf(weekly, seat.accountId);
    // Saved together with the results, so a later report finds the match ended and does not settle
    // it again.
    match.hasEnded = true;
    call.database.SaveMatch(match);
}

/// No line for a player without a rank, who has neither risen nor fallen by entering the ranking.
Json WeeklyLines(const Standing& standing) {
    if (standing.rank == 0) return Json::array();
    return Json::array({{{"type", "channel_score"}, {"rank", standing.rank}, {"progress", standing.value}}});
}

}  // namespace

void GameStart(Call& call) {
    const Player& caller = call.Caller();
    Match match{.id = call.database.NewMatchId()};
    if (const std::string type = call.arguments.Text("type"); type == "single") {
        const StageRow& stage = GetRow(call.tables.stages, call.arguments.Text("stage_id"));
        Require(caller.Meets(stage.prerequisite), NOT_AVAILABLE);
        match.stageId = stage.id;
    } else {
        Require(type == "normal", BAD_REQUEST);
    }

    for (const Arguments& info : call.arguments.Objects("user_game_info")) {
        // The reference holds only until the next seat is added, which may move the list in
        // memory. It is used just for the check below.
        const Seat& seat =
            match.seats.emplace_back(Seat{info.Integer("user_id"), info.Text("character"), info.Ids("power_up_list")});
        // The seat just added counts itself, so 1 means that the player is new to the match and 2
        // that the call lists them twice.
        Require(std::ranges::count(match.seats, seat.accountId, &Seat::accountId) == 1, BAD_REQUEST);
    }
    Require(match.seats.size() <= (match.IsSolo() ? 1 : VERSUS_SEATS), BAD_REQUEST);
    // The caller must have a seat. A solo match, with its limit of one seat, can therefore hold
    // nobody else.
    Require(std::ranges::count(match.seats, caller.account.id, &Seat::accountId) == 1, BAD_REQUEST);
    for (const Seat& seat : match.seats) {
        if (seat.accountId == caller.account.id) continue;
        const std::string roomId = RequireVouchedSeat(call, seat, caller.account.id);
        Require(match.roomId.empty() || match.roomId == roomId, BAD_REQUEST);
        // Kept with the match, because `MayReport` later asks who is master of this room.
        match.roomId = roomId;
    }
    // Players enter only after all seats have passed the checks above, so a refused seat comes to
    // light before anyone's account is edited.
    for (const Seat& seat : match.seats) EnterMatch(call.Edit(seat.accountId), seat);
    // Choices are spent once everybody has entered. `rooms` cannot be null where it is used here:
    // another player's seat passes the check above only with a statement from the room service.
    for (const Seat& seat : match.seats) {
        if (seat.accountId != caller.account.id)
            call.services.rooms->SpendChoice(std::to_string(seat.accountId), std::to_string(caller.account.id));
    }

    call.database.SaveMatch(match);
    call.response["user_game_id"] = match.id;
}

void GameContinue(Call& call) {
    const Match match = CallersMatch(call);
    Require(match.IsSolo() && !match.hasEnded, NOT_AVAILABLE);
    // Three ways to go on: a character skill if the call asks for a free one, a watched video if
    // it names one, and otherwise the price. A claim to the free way without the skill is refused,
    // not charged.
    if (call.arguments.Integer("free") == 1) {
        Require(HasCharacterSkill(call.tables, match.seats.front(), FREE_CONTINUE_SKILL), NOT_OWNED);
    } else if (!SpendVideo(call, CONTINUE_PLACEMENT)) {
        call.Caller().Pay(call.tables.tuning.continuePrice);
    }
}

void GameEnd(Call& call) {
    // `Settle` fills in this same object, so the reply below reads the same fields whether the
    // match was settled just now or by an earlier report.
    Match match = CallersMatch(call);
    // After a change of master the report can come twice. The first one counts.
    if (!match.hasEnded) {
        Require(MayReport(call, match), BAD_REQUEST);
        Settle(call, match);
    }
    for (const Seat& seat : match.seats) {
        // The channel score is the account's present one, while the rewards and stars are those
        // stored with the seat.
        call.response["user_game_reward"].push_back({{"user_id", seat.accountId},
                                                     {"channel_score", call.Edit(seat.accountId).account.channelScore},
                                                     {"reward", seat.reward},
                                                     {"star_completed", StarMask(seat.stars)},
                                                     {"star_reward", {{"items", seat.starRewards}}}});
    }
}

// Changes nothing in the match, so it can be asked for again and gives the same stored result and
// rewards.
void GameReward(Call& call) {
    Match match = CallersMatch(call);
    Require(match.hasEnded, NOT_READY);
    const Seat& seat = SeatOf(match, call.Caller().account.id);
    const MatchResult& result = seat.result;
    call.response = {{"reward", seat.reward},
                     {"user_game_info",
                      {{"user_id", seat.accountId},
                       {"rank", result.rank},
                       {"score", result.score},
                       {"solve", result.finds},
                       {"quick_solve", result.quickFinds},
                       {"combo", result.combo},
                       {"fault", result.faults},
                       {"average_solve_time", result.averageFindTime}}},
                     {"star_reward", {{"items", seat.starRewards}}},
                     {"original_rank_weekly", WeeklyLines(seat.weeklyBefore)},
                     {"rank_weekly", WeeklyLines(seat.weeklyAfter)}};
    if (!seat.activatedSkills.empty()) call.extra["character_skill_activated"] = seat.activatedSkills;
    call.SendAllOwnRecords();
}

void GameAdvertisementReward(Call& call) {
    Match match = CallersMatch(call);
    // A reference into `match`: the flag set through it below reaches the database with
    // `SaveMatch`.
    Seat& seat = SeatOf(match, call.Caller().account.id);
    Require(match.hasEnded, NOT_READY);
    // Sets the flag and tests its old value in one step, so a second call finds it set and is
    // refused before a video is spent.
    Require(!std::exchange(seat.isRewardDoubled, true), ALREADY_CLAIMED);
    Require(SpendVideo(call, DOUBLE_REWARD_PLACEMENT), VIDEO_NOT_WATCHED);

    // Only coins and tickets are paid again. A reward of 30 coins, 2 tickets and 5 shards gives
    // another 30 coins and 2 tickets, and no shards.
    const Reward again{.coin = seat.reward.coin, .items = {{TICKET_ITEM, seat.reward.ItemQuantity(TICKET_ITEM)}}};
    call.Caller().Grant(again);
    call.database.SaveMatch(match);
    call.response["reward"] = again;
}

void RoomTicket(Call& call) {
    Require(call.services.rooms != nullptr, NOT_AVAILABLE);
    const Account& account = call.Caller().account;
    // The ticket carries the account's id as text, the same form in which the other methods here
    // ask the room service about a player.
    call.response["ticket"] = call.services.rooms->IssueTicket(std::to_string(account.id), account.name);
}

}  // namespace glintrove::backend
