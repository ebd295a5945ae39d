/*
 * Answers requests for records by key, looking first among the shared items, then among the
 * caller's own records and last among those that involve other players. The hash that the client
 * holds goes along with each to the sending call. The caller's player is built at the first key
 * that is not shared, and reused for the rest.
 */
#include "backend/api/methods/methods.h"
#include "backend/api/player_records.h"
#include "backend/api/rankings.h"

namespace glintrove::backend {
namespace {

constexpr int64_t MAX_FRIENDS = 50;

/// A record that involves other players. A key that names nothing gets an empty one, so that nobody waits for it.
Json CommunityRecord(Call& call, const std::string& key, const Player& viewer) {
    if (key == "user_friend") return FriendsRecord(call.database, viewer.account);
    if (key == "user_game_rank_weekly") return WeeklyRankingRecord(call.database, viewer);

    // "user/42" splits into kind "user" and subject "42". Without a slash the whole key is the
    // kind and the subject is empty.
    const size_t slash = key.find('/');
    const std::string kind = key.substr(0, slash);
    const std::string subject = slash == std::string::npos ? "" : key.substr(slash + 1);
    if (kind == "user_game_rank") return WorldRankingRecord(call.database, subject, viewer);
    if (kind != "user" && kind != "user_game_stat") return Json::object();

    // A subject that is no number is looked up as account 0, and an account that is not found
    // gives an empty record.
    std::optional<Account> account = call.database.LoadAccount(ParseInteger(subject).value_or(0));
    if (!account) return Json::object();
    const Player other(std::move(*account), call.tables, call.now);
    return kind == "user" ? ProfileRecord(other) : StatisticsRecord(other);
}

}  // namespace

void DataGet(Call& call) {
    std::optional<Player> viewer;
    for (const auto& [key, heldHash] : call.arguments.Pairs("data")) {
        if (const DataItem* shared = call.services.catalogue.Find(key)) {
            call.SendLasting(key, *shared, heldHash);
            continue;
        }
        if (!viewer) viewer.emplace(call.SignedInAccount(), call.tables, call.now);
        const std::optional<DataItem> own = OwnRecord(key, *viewer, call.services.catalogue);
        call.Send(key, own ? *own : DataItem(CommunityRecord(call, key, *viewer)), heldHash);
    }
}

Json FriendsRecord(Database& database, const Account& account) {
    Json friends = Json::array();
    // The social network of a local server is small: everybody on it is everybody's friend.
    for (const int64_t id : database.SocialAccounts(account.socialId.empty() ? 0 : MAX_FRIENDS)) {
        // The caller may be among the accounts returned and is left out, so the list can come out
        // one shorter than the limit.
        if (id == account.id) continue;
        friends.push_back({{"user_id", id}, {"facebook", 1}, {"facebook_name", database.LoadAccount(id).value().name}});
    }
    return {{"items", std::move(friends)}};
}

}  // namespace glintrove::backend
