#include "backend/api/rankings.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "backend/api/rules/calendar.h"

namespace glintrove::backend {
namespace {

constexpr int64_t LISTED_PLAYERS = 50;
constexpr int64_t TENTHS = 10;

struct WorldBoard {
    Board board;
    /// Only asked of a player who has found a piece.
    double (*figure)(const Account&);
};

double Counter(const Account& account, const char* name) {
    return static_cast<double>(CountOf(account.counters, name));
}

const std::array<WorldBoard, 5> WORLD_BOARDS = {{
    {{"score"}, [](const Account& account) { return Counter(account, counter::SCORE); }},
    {{"winner"}, [](const Account& account) { return Counter(account, counter::WINS); }},
    {{"solve"}, [](const Account& account) { return Counter(account, counter::FINDS); }},
    {{"solve_rate", TENTHS},
     [](const Account& account) {
         const double finds = Counter(account, counter::FINDS);
         return 100 * finds / (finds + Counter(account, counter::FAULTS));
     }},
    {{"average_solve_time", TENTHS, true},
     [](const Account& account) { return account.findSeconds / Counter(account, counter::FINDS); }},
}};

Json RankingRecord(Database& database, const Board& board, int64_t viewerId) {
    const auto shown = [&](int64_t value) { return static_cast<double>(value) / board.scale; };
    Json list = Json::array();
    for (const BoardEntry& entry : database.Leaders(board, LISTED_PLAYERS)) {
        list.push_back({{"user_id", entry.accountId}, {"progress", shown(entry.value)}, {"update_ts", entry.updateTs}});
    }
    const Standing own = database.StandingOf(board, viewerId);
    return {{"rank", own.rank}, {"progress", shown(own.value)}, {"list", std::move(list)}};
}

}  // namespace

Board WeeklyBoard(int64_t week) {
    return {"week/" + std::to_string(week)};
}

void PostScores(Database& database, const Player& player) {
    const Account& account = player.account;
    const auto now = static_cast<int64_t>(player.now);
    if (const int64_t week = GameWeek(player.now); account.weeklyScores.contains(week)) {
        database.SetScore(WeeklyBoard(week), {account.id, account.WeeklyScore(week), now});
    }
    if (CountOf(account.counters, counter::FINDS) == 0) return;
    for (const auto& [board, figure] : WORLD_BOARDS) {
        const int64_t value = std::llround(figure(account) * board.scale);
        if (value > 0) database.SetScore(board, {account.id, value, now});
    }
}

Json WorldRankingRecord(Database& database, std::string_view name, const Player& viewer) {
    for (const WorldBoard& world : WORLD_BOARDS) {
        if (world.board.name == name) return RankingRecord(database, world.board, viewer.account.id);
    }
    return Json::object();
}

Json WeeklyRankingRecord(Database& database, const Player& viewer) {
    const int64_t week = GameWeek(viewer.now);
    Json record = RankingRecord(database, WeeklyBoard(week), viewer.account.id);
    record["reset_ts"] = EndOfGameWeek(week);
    record["character_id"] = viewer.tables.CharacterOfWeek(week).id;
    for (Json& entry : record["list"]) {
        const Account account = database.LoadAccount(entry["user_id"]).value();
        entry["name"] = account.name;
        entry["character_id"] = account.characterId;
    }
    return record;
}

}  // namespace glintrove::backend
