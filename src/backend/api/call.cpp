/*
 * Carries one request from its credentials to its stored result. `Caller` signs the player in and
 * notes their records as they stood, and `Edit` loads each player once for changing. `Finish` then
 * compares the caller's records with those noted, adds the ones that differ to the reply, and
 * saves the loaded players. Until then changes live only in `players`.
 */
#include "backend/api/call.h"

#include <fmt/format.h>

#include "backend/api/player_records.h"

namespace glintrove::backend {

Call::Call(const Services& services, const Json& request, double now)
    : services(services),
      tables(services.catalogue.tables),
      database(services.database),
      arguments(request),
      now(now) {}

Account Call::SignedInAccount() {
    const int64_t id = arguments.Integer("user_id");
    const std::string token = arguments.Text("user_token");
    // Id 0 with an empty token means nobody has signed in; any other pair must prove itself.
    Require(id != 0 || !token.empty(), SIGN_IN_REQUIRED);
    Require(database.IsTokenValid(id, token), BAD_CREDENTIALS);
    return database.LoadAccount(id).value();
}

Player& Call::Caller() {
    if (caller) return *caller;
    // Read from the database, so changes already made through `Edit` in this call still show up as
    // differences.
    const Account account = SignedInAccount();
    // As of the last change, so that a day which has begun since then counts as a change too.
    heldRecords = OwnRecords(Player(account, tables, account.refTs), services.catalogue);
    // A map's elements stay in place as others are added, so this pointer lasts as long as the
    // call.
    caller = &Edit(account.id);
    caller->account.lastActiveTs = now;
    return *caller;
}

Player& Call::Edit(int64_t accountId) {
    if (!players.contains(accountId)) {
        std::optional<Account> account = database.LoadAccount(accountId);
        Require(account.has_value(), NOT_FOUND);
        // Refilled only on loading; later calls return the same player with the changes made so
        // far.
        players.try_emplace(accountId, std::move(*account), tables, now).first->second.Refill();
    }
    return players.at(accountId);
}

void Call::Send(const std::string& key, const DataItem& item, const std::string& heldHash) {
    // The text is JSON already and goes in as it is, whereas the key is dumped to be quoted and
    // escaped.
    const std::string content = item.hash == heldHash ? "" : R"(,"data":)" + item.text;
    dataItems.push_back({fmt::format(R"({{"key":{},"hash":"{}"{}}})", Json(key).dump(), item.hash, content), {}, ""});
}

void Call::SendLasting(const std::string& key, const DataItem& item, const std::string& heldHash) {
    if (item.hash == heldHash) return Send(key, item, heldHash);
    // The middle piece is only a view, so `item.text` must stay alive and unchanged until the
    // reply is written out.
    dataItems.push_back(
        {fmt::format(R"({{"key":{},"hash":"{}","data":)", Json(key).dump(), item.hash), item.text, "}"});
}

void Call::Popup(const std::string& type, const std::string& titleKey, const std::string& messageKey,
                 const Json& replacements) {
    extra["popup"].push_back(
        {{"type", type}, {"title", titleKey}, {"msg", messageKey}, {"replace", replacements}, {"restart", 0}});
}

void Call::Finish() {
    if (caller) {
        // Comes before the saving below, so that the emptied notices are stored and not delivered
        // again. Other players' notices stay in their accounts.
        DeliverNotices(caller->account.notices);
        auto records = OwnRecords(*caller, services.catalogue);
        // Screens redraw on "status" and read the other records as they do, so it goes last.
        const auto status = records.extract("status");
        for (const auto& [key, item] : records) {
            const auto held = heldRecords.find(key);
            if (held == heldRecords.end() || held->second.hash != item.hash) Send(key, item);
        }
        // Sent even when it has not changed.
        Send(status.key(), status.mapped());
    }
    for (const auto& [id, player] : players) database.SaveAccount(player.account);
}

void Call::DeliverNotices(Notices& notices) {
    for (const int64_t level : notices.levels) {
        const auto replacement = [](const char* key, int64_t number) {
            return Json{{"key", key}, {"text", std::to_string(number)}};
        };
        // Levels count from 1 and the table from 0: level 5 reads entry 4.
        const Reward& reward = tables.levels.at(level - 1).reward;
        Popup("level_up", "level_up_title", "level_up_message",
              {replacement("{0}", level), replacement("{1}", reward.credit), replacement("{2}", reward.stamina)});
    }
    if (!notices.characters.empty()) extra["character_unlock"] = notices.characters;
    if (!notices.skills.empty()) extra["skill_unlock"] = notices.skills;
    if (!notices.powerUps.empty()) extra["power_up_unlock"] = notices.powerUps;
    notices = {};
}

}  // namespace glintrove::backend
