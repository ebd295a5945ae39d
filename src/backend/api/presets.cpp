#include "backend/api/presets.h"

#include "backend/api/rules/calendar.h"

namespace glintrove::backend {
namespace {

constexpr int64_t LEVEL = 15;
constexpr int64_t CLEARED_STAGES = 12;
constexpr int64_t TOP_LEVEL = 4;
/// Long enough for the offers that follow the tutorial and a level-up to have run out.
constexpr double AGE = 30 * DAY_SECONDS;

void GrowUp(Player& player) {
    Account& account = player.account;
    while (account.level < LEVEL) player.Grant({.exp = player.tables.levels.at(account.level - 1).exp});
    for (const StageRow& stage : player.tables.stages) {
        if (stage.level != 1 || stage.order > CLEARED_STAGES) continue;
        const int64_t stars = std::ssize(stage.stars) - (stage.order - 1) % std::ssize(stage.stars);
        account.stages[stage.id] = {stars, static_cast<double>(stage.stars.at(stars - 1).remainTime)};
        player.Tally(counter::STARS, stars);
        player.Tally(counter::STAGE_CLEARS);
    }
    account.tutorialStep = ALL_TUTORIAL_STEPS;
    account.tutorialCompleteTs = player.now;
    account.openedChests[GOLDEN_CHEST] = 1;
    // Nothing is left to claim or to announce, so that the lobby opens quietly.
    account.notices = {};
    for (const GoalRow& achievement : player.tables.achievements) {
        const int64_t progress = CountOf(account.counters, achievement.counter);
        account.claimedTiers[achievement.id] =
            std::ranges::count_if(achievement.tiers, [&](const GoalRow::Tier& tier) { return tier.step <= progress; });
    }
}

/// One of each case that the character and skill screens tell apart: ready to upgrade, ready to unlock, surplus.
void Equip(Player& player) {
    Account& account = player.account;
    account.characters["bubbin"] = 2;
    account.characters["tock"] = TOP_LEVEL;
    account.characters["fizz"] = 1;
    player.Tally(counter::CHARACTERS, 3);
    account.skills["LRFlip"] = TOP_LEVEL;
    account.equippedSkills = {"Guard"};
    account.items = {{TICKET_ITEM, 25},   {"sprig_shard", 120}, {"bubbin_shard", 30}, {"tock_shard", 20},
                     {"mango_shard", 50}, {"Guard_card", 12},   {"LRFlip_card", 6}};
    for (const PowerUpRow& powerUp : player.tables.powerUps) account.powerUps[powerUp.id] = 5;
}

}  // namespace

Credentials AddVeteran(Database& database, const Tables& tables, double now) {
    Database::Transaction transaction(database, Database::Transaction::Mode::Write);
    Player player = Player::New(database.NewAccountId(), tables, now - AGE);
    Equip(player);
    GrowUp(player);

    Account& account = player.account;
    account.name = "Veteran" + std::to_string(account.id);
    account.gender = "female";
    account.coin = 50'000;
    account.credit = 2'000;
    account.stamina = static_cast<double>(tables.tuning.staminaMax);
    account.refTs = account.lastActiveTs = now;
    database.SaveAccount(account);

    Credentials credentials{
        account.id, database.IssueToken(account.id),
        database.IssueTransferCode(account.id, static_cast<int64_t>(now) + tables.tuning.transferExpiry)};
    transaction.Commit();
    return credentials;
}

}  // namespace glintrove::backend
