#include "backend/api/player_records.h"

#include <nlohmann/json.hpp>

#include "backend/api/rules/calendar.h"
#include "backend/api/rules/match.h"

namespace glintrove::backend {
namespace {

template <class Rows, class Convert>
Json Collection(const Rows& rows, Convert convert) {
    Json items = Json::array();
    for (const auto& row : rows) items.push_back(convert(row));
    return {{"items", std::move(items)}};
}

Json CountsRecord(const Counts& counts, const char* idName, const char* countName) {
    return Collection(counts, [&](const auto& count) {
        return Json{{idName, count.first}, {countName, count.second}};
    });
}

/// The last stage of a series that the player has cleared.
std::string FurthestStage(const Player& player, int64_t level) {
    const StageRow* furthest = nullptr;
    for (const StageRow& stage : player.tables.stages) {
        if (stage.level != level || !player.account.stages.contains(stage.id)) continue;
        if (!furthest || stage.order > furthest->order) furthest = &stage;
    }
    return furthest ? furthest->id : "";
}

/// The members that the private and the public profile share.
Json BasicProfile(const Player& player) {
    const Account& account = player.account;
    return {{"name", account.name},
            {"gender", account.gender},
            {"level", account.level},
            {"character_id", account.characterId},
            {"skill_id_list", account.equippedSkills},
            {"max_stage_level_1", FurthestStage(player, 1)},
            {"max_stage_level_2", FurthestStage(player, 2)},
            {"last_active_ts", account.lastActiveTs}};
}

Json StatusRecord(const Player& player) {
    const Account& account = player.account;
    Json status = BasicProfile(player);
    status["exp"] = account.exp;
    status["exp_to_level"] = player.tables.levels.at(account.level - 1).exp;
    status["stamina"] = account.stamina;
    status["coin"] = account.coin;
    status["credit"] = account.credit;
    status["language"] = account.language;
    status["power_up_slot_count"] = account.powerUpSlots;
    for (const auto& [key, count] : account.chests) status["chest_count"].push_back({{"key", key}, {"count", count}});
    status["invite_count"] = account.invitedFriends.size();
    status["max_channel"] = player.tables.ChannelAt(account.maxChannelScore).id;
    status["max_channel_score"] = account.maxChannelScore;
    status["tutorial_step"] = account.tutorialStep;
    status["tutorial_completed"] = int{account.IsTutorialCompleted()};
    status["tutorial_complete_ts"] = account.tutorialCompleteTs;
    status["ref_ts"] = account.refTs;
    status["create_ts"] = account.createTs;
    return status;
}

Json BindRecord(const Player& player) {
    return {
        {"facebook", int{!player.account.socialId.empty()}}, {"facebook_id", player.account.socialId}, {"google", 0}};
}

Json ChannelRecord(const Player& player) {
    const Account& account = player.account;
    return {{"channel", player.tables.ChannelAt(account.channelScore).id},
            {"score", account.channelScore},
            {"score_weekly", account.WeeklyScore(GameWeek(player.now))}};
}

Json SkillsRecord(const Player& player) {
    return Collection(player.account.skills, [&](const auto& owned) {
        const SkillRow& skill = GetRow(player.tables.skills, owned.first);
        const UpgradeRow next =
            NextUpgrade(player.tables.skillLevels, skill.rarity, owned.second, skill.shardItem).value_or(UpgradeRow{});
        return Json{{"skill_id", skill.id},
                    {"level", owned.second},
                    {"upgrade_requirement", next.cost},
                    {"upgrade_reward", next.reward}};
    });
}

Json StagesRecord(const Player& player) {
    return Collection(player.account.stages, [](const auto& stage) {
        return Json{{"stage_id", stage.first},
                    {"star", StarMask(stage.second.stars)},
                    {"best_remain_time", stage.second.bestRemainTime}};
    });
}

Json LevelHistoryRecord(const Player& player) {
    return Collection(player.account.levelTimes, [](const auto& reached) {
        return Json{{"level", reached.first}, {"create_ts", reached.second}};
    });
}

Json GoalEntry(const GoalRow& goal, const GoalRow::Tier& tier, const Counts& counters, bool isClaimed) {
    return {{"group", goal.counter},
            {"name", goal.name},
            {"description", goal.description},
            {"step", tier.step},
            {"progress", std::min(CountOf(counters, goal.counter), tier.step)},
            {"reward", tier.reward},
            {"claimed", int{isClaimed}}};
}

Json MissionsRecord(const Player& player) {
    const Today& today = player.account.today;
    return Collection(player.tables.missions, [&](const GoalRow& mission) {
        Json entry = GoalEntry(mission, mission.tiers.front(), today.missionCounters,
                               today.claimedMissions.contains(mission.id));
        entry["mission_id"] = mission.id;
        entry["completed"] = int{entry["progress"] == entry["step"]};
        return entry;
    });
}

Json AchievementsRecord(const Player& player) {
    return Collection(player.tables.achievements, [&](const GoalRow& achievement) {
        const int64_t claimed = CountOf(player.account.claimedTiers, achievement.id);
        const bool isFinished = claimed >= std::ssize(achievement.tiers);
        Json entry = GoalEntry(achievement, isFinished ? achievement.tiers.back() : achievement.tiers[claimed],
                               player.account.counters, isFinished);
        entry["achievement_id"] = achievement.id;
        entry["tier"] = claimed;
        entry["unlocked"] = 1;
        return entry;
    });
}

Json InvitationsRecord(const Player& player) {
    return Collection(player.tables.invitations, [&](const InvitationRow& row) {
        return Json{{"invitation_id", row.id},
                    {"prerequisite", {{"user_invite", row.prerequisite.userInvite}}},
                    {"reward", row.reward},
                    {"claimed", int{player.account.claimedInvitations.contains(row.id)}}};
    });
}

/// `kind` is "trade" or "iap", as the names of the counts begin.
Json ProductsRecord(const Player& player, Json table, const std::string& kind) {
    for (Json& product : table["items"]) {
        const std::string key = product["key"];
        product["prerequisite"][kind + "_count_overall"] = CountOf(player.account.purchases, key);
        product["prerequisite"][kind + "_count_daily"] = CountOf(player.account.today.purchases, key);
    }
    return table;
}

std::map<std::string, std::function<Json()>> RecordMakers(const Player& player, const Catalogue& catalogue) {
    const Account& account = player.account;
    const std::string id = std::to_string(account.id);
    return {
        {"status", [&] { return StatusRecord(player); }},
        {"user/" + id, [&] { return ProfileRecord(player); }},
        {"user_game_stat", [&] { return StatisticsRecord(player); }},
        {"user_game_stat/" + id, [&] { return StatisticsRecord(player); }},
        {"user_bind", [&] { return BindRecord(player); }},
        {"user_channel", [&] { return ChannelRecord(player); }},
        {"user_character", [&] { return CountsRecord(account.characters, "character_id", "level"); }},
        {"user_item", [&] { return CountsRecord(account.items, "item_id", "qty"); }},
        {"user_power_up", [&] { return CountsRecord(account.powerUps, "power_up_id", "qty"); }},
        {"user_skill", [&] { return SkillsRecord(player); }},
        {"user_stage", [&] { return StagesRecord(player); }},
        {"user_level_history", [&] { return LevelHistoryRecord(player); }},
        {"user_mission", [&] { return MissionsRecord(player); }},
        {"user_achievement", [&] { return AchievementsRecord(player); }},
        {"user_invitation_reward", [&] { return InvitationsRecord(player); }},
        {"trade_product", [&] { return ProductsRecord(player, catalogue.TradeTable(), "trade"); }},
        {"iap_product", [&] { return ProductsRecord(player, catalogue.StoreTable(), "iap"); }},
    };
}

}  // namespace

std::map<std::string, DataItem> OwnRecords(const Player& player, const Catalogue& catalogue) {
    std::map<std::string, DataItem> records;
    for (const auto& [key, make] : RecordMakers(player, catalogue)) records.emplace(key, make());
    return records;
}

std::optional<DataItem> OwnRecord(const std::string& key, const Player& player, const Catalogue& catalogue) {
    const auto makers = RecordMakers(player, catalogue);
    const auto maker = makers.find(key);
    if (maker == makers.end()) return std::nullopt;
    return DataItem(maker->second());
}

Json ProfileRecord(const Player& player) {
    const Account& account = player.account;
    Json profile = BasicProfile(player);
    profile["user_id"] = account.id;
    profile["channel"] = player.tables.ChannelAt(account.channelScore).id;
    profile["channel_score"] = account.channelScore;
    profile["channel_score_weekly"] = account.WeeklyScore(GameWeek(player.now));
    return profile;
}

Json StatisticsRecord(const Player& player) {
    const Account& account = player.account;
    const auto total = [&](const char* name) { return CountOf(account.counters, name); };
    return {{"score", total(counter::SCORE)},
            {"max_score", account.maxMatchScore},
            {"solve", total(counter::FINDS)},
            {"quick_solve", total(counter::QUICK_FINDS)},
            {"fault", total(counter::FAULTS)},
            {"average_solve_time", account.findSeconds / std::max<int64_t>(1, total(counter::FINDS))},
            {"winner", total(counter::WINS)},
            {"today_lose", CountOf(account.today.counters, counter::LOSSES)}};
}

}  // namespace glintrove::backend
