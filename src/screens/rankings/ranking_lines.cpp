/*
 * Turns ranking records into the lines that the screens show, and requests the profiles those
 * lines lack. Both builders sort a copy, so the shared record keeps its order.
 */
#include "screens/rankings/ranking_lines.h"

#include <algorithm>

#include "core/date_time_helper.h"
#include "data/player/ranking_records.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "server/api/rpc_request_helper.h"

namespace glintrove {

RankingLines WeeklyLines(const UserGameRankWeeklys& ranking) {
    std::vector<UserGameRankWeekly> entries = ranking.list;
    // Stable, so tied players stay in the record's order.
    std::ranges::stable_sort(entries, std::greater(), &UserGameRankWeekly::progress);
    RankingLines lines;
    for (const UserGameRankWeekly& entry : entries) {
        // With 90, 90 and 70 points, the second takes rank 1 from the line before it, and the
        // third counts two lines and gets 3.
        const bool isTie = !lines.empty() && lines.back()->progress == entry.progress;
        const int rank = isTie ? lines.back()->rank : static_cast<int>(lines.size()) + 1;
        lines.push_back(std::make_shared<RankingLine>(
            RankingLine{rank, entry.userId, entry.progress, entry.name, entry.characterId}));
    }
    return lines;
}

RankingLines WorldLines(const UserGameRanks& ranking, std::string_view type) {
    // The sort is ascending on sign * progress: scores 5 and 9 become -5 and -9, so 9 leads, while
    // times 5 and 9 stay as they are and 5 leads.
    const float sign = type == "average_solve_time" ? 1 : -1;
    std::vector<UserGameRank> entries = ranking.list;
    std::ranges::stable_sort(entries, {}, [sign](const UserGameRank& entry) { return sign * entry.progress; });
    RankingLines lines;
    for (const UserGameRank& entry : entries) {
        lines.push_back(std::make_shared<RankingLine>(
            RankingLine{static_cast<int>(lines.size()) + 1, entry.userId, entry.progress}));
    }
    return lines;
}

std::string WeeklyTimeText(int64_t secondsLeft) {
    const int64_t days = secondsLeft / SECONDS_PER_DAY;
    // A time already past shows as zero.
    if (days < 1) return DateTimeHelper::GetColonTimeDisplayForSeconds(std::max<int64_t>(secondsLeft, 0));
    return std::to_string(days) + DataTexts::GetTextForKey(days == 1 ? "day" : "days");
}

void FetchProfiles(const RankingLines& lines, const Callback<>& onDone) {
    RPCRequestHelper::KeysWithHashes missing;
    for (const auto& line : lines) {
        std::string key = StoreKey::UserInfo(line->userId);
        if (line->userId != 0 && !StorageManager::GetInstance()->GetData(key)) missing.emplace_back(std::move(key), "");
    }
    if (missing.empty()) return onDone();
    // The wrapper keeps the owner of `onDone`, so the answer stays tied to the same object.
    RPCRequestHelper::GetData(missing, {onDone.Owner(), [onDone] { onDone(); }});
}

}  // namespace glintrove
