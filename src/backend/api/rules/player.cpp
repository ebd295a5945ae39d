/*
 * Applies the game's economy to one account held in memory, with `now` as the single moment that
 * every rule measures from. The constructor turns the day over, `Refill` brings timed stocks up to
 * date, and `Pay`, `Grant` and `Buy` then work on those figures. `Grant` is the hub for gains: exp
 * may raise the level, which opens new things and calls `Grant` again for the level's reward.
 * Several rules throw after part of the account has changed, so a caller must drop the `Player` on
 * a refusal.
 */
#include "backend/api/rules/player.h"

#include "backend/api/rules/calendar.h"

namespace glintrove::backend {
namespace {

/// The game works stamina out in single precision from a clock in whole seconds, and may see a point a little early.
constexpr double STAMINA_TOLERANCE = 0.01;

/// What was granted beyond the maximum stays; the refill itself stops there.
double Refilled(double amount, double gain, int64_t maximum) {
    // With a maximum of 100, 95 plus 10 stops at 100, while 120 plus 10 stays at 120.
    return std::max(amount, std::min(amount + gain, static_cast<double>(maximum)));
}

// `count` is the number of purchases before this one: a limit of 3 lets counts 0, 1 and 2 pass. A
// limit of 0 or less means none.
bool IsWithinLimit(int64_t count, int64_t limit) {
    return limit <= 0 || count < limit;
}

}  // namespace

Player::Player(Account account, const Tables& tables, double now)
    : tables(tables), now(now), account(std::move(account)) {
    // `this->` is needed, because the parameter of the same name has been moved from. Replacing
    // `today` as a whole also clears its counters, purchases and mission claims. If the clock
    // reads an earlier day, the record stays.
    if (this->account.today.day < GameDay(now)) this->account.today = {.day = GameDay(now)};
}

Player Player::New(int64_t id, const Tables& tables, double now) {
    const Tuning& tuning = tables.tuning;
    Player player({.id = id, .language = tuning.defaultLanguage, .createTs = now, .lastActiveTs = now, .refTs = now},
                  tables, now);
    Account& account = player.account;
    // Records when the starting level was reached, so that `Meets` can judge time windows for it
    // too.
    account.levelTimes[account.level] = now;
    account.stamina = static_cast<double>(tuning.staminaMax);
    for (const ChestRow& chest : tables.chests) {
        if (chest.maxCount > 0) account.chests[chest.id] = static_cast<double>(chest.maxCount);
    }
    account.characterId = tuning.starterCharacter;
    // The value is the character's level. Setting it before `OpenWhatTheLevelAllows` matters
    // little to the result, since 1 marks the starter as owned while that method only adds missing
    // characters at 0.
    account.characters[tuning.starterCharacter] = 1;
    account.powerUpSlots = tuning.starterSlots;
    for (const std::string& skill : tuning.starterSkills) account.skills[skill] = 1;
    player.Tally(counter::CHARACTERS);
    player.Tally(counter::LEVELS);
    player.OpenWhatTheLevelAllows();
    player.Grant(tuning.starterReward);
    // Comes last, to discard the notices that the unlocks and the starter reward have just raised.
    account.notices = {};
    return player;
}

void Player::Refill() {
    const Tuning& tuning = tables.tuning;
    // A clock that went backwards counts as no time passed, and `refTs` then stays where it was.
    // Otherwise `refTs` ends at `now`, so a second call adds nothing.
    const double elapsed = std::max(0.0, now - account.refTs);
    // Stamina keeps its fraction, so frequent calls lose nothing to rounding: 450 seconds at 1
    // point per 300 adds 1.5.
    account.stamina =
        Refilled(account.stamina, elapsed / tuning.staminaInterval * tuning.staminaAmount, tuning.staminaMax);
    for (const ChestRow& chest : tables.chests) {
        if (chest.maxCount <= 0) continue;
        double& count = account.chests[chest.id];
        count = Refilled(count, elapsed / chest.refillInterval, chest.maxCount);
    }
    account.refTs += elapsed;
}

bool Player::Meets(const Prerequisite& needs) const {
    // A level that was never reached fails its window, as does one reached longer ago than the
    // window allows.
    const auto isRecent = [this](const Prerequisite::LevelWindow& window) {
        const auto reached = account.levelTimes.find(window.level);
        return reached != account.levelTimes.end() && now - reached->second <= window.seconds;
    };
    const auto isCleared = [this](const std::string& stage) { return account.stages.contains(stage); };
    const bool needsTutorial = needs.tutorialCompleted > 0 || needs.sinceTutorialCompleted > 0;

    // Empty lists and thresholds of 0 pass. Purchase limits are not looked at here; `Buy` checks
    // them against its own counts.
    return account.level >= needs.level && (!needsTutorial || account.IsTutorialCompleted()) &&
           (needs.sinceTutorialCompleted <= 0 || now - account.tutorialCompleteTs <= needs.sinceTutorialCompleted) &&
           CountOf(account.today.counters, counter::LOSSES) >= needs.gameLoseDaily &&
           std::ssize(account.invitedFriends) >= needs.userInvite &&
           std::ranges::all_of(needs.sinceLevelUp, isRecent) && std::ranges::all_of(needs.stages, isCleared);
}

void Player::Pay(const Requirement& price) {
    Require(account.coin >= price.coin, TOO_FEW_COINS);
    Require(account.credit >= price.credit, TOO_FEW_GEMS);
    Require(account.stamina + STAMINA_TOLERANCE >= price.stamina, TOO_LITTLE_STAMINA);
    account.coin -= price.coin;
    account.credit -= price.credit;
    // The tolerance lets 4.995 pay a price of 5, so the result is held at 0 rather than going
    // below.
    account.stamina = std::max(0.0, account.stamina - price.stamina);
    for (const ItemCount& item : price.items) {
        // Each item is checked against what the earlier ones left. With 5 in stock, a price
        // listing the same item as 3 and 3 is refused at the second.
        Require(CountOf(account.items, item.id) >= item.qty, TOO_FEW_ITEMS);
        account.items[item.id] -= item.qty;
    }
}

void Player::Grant(const Reward& reward) {
    account.coin += reward.coin;
    account.credit += reward.credit;
    // Not capped at the maximum; `Refilled` leaves the surplus alone.
    account.stamina += static_cast<double>(reward.stamina);
    for (const ItemCount& item : reward.items) GainItem(item);
    for (const ItemCount& powerUp : reward.powerUps) account.powerUps[powerUp.id] += powerUp.qty;
    if (reward.channelScore != 0) GainChannelScore(reward.channelScore);
    // Exp goes last, so the whole reward is in the account before a level-up grants its own. A
    // channel score, unlike exp, may be negative and take points away.
    if (reward.exp > 0) GainExp(reward.exp);
}

void Player::Buy(const ProductRow& product) {
    Require(Meets(product.prerequisite), NOT_AVAILABLE);
    // The increment records the purchase while the check sees the count from before it. The same
    // holds for the daily count below, which lapses when `today` is replaced.
    Require(IsWithinLimit(account.purchases[product.id]++, product.prerequisite.limitOverall), NOT_AVAILABLE);
    Require(IsWithinLimit(account.today.purchases[product.id]++, product.prerequisite.limitDaily), DAILY_LIMIT);
    Pay(product.price);
    Grant(product.reward);
    if (product.effect == "power_up_slot") {
        // The old number of slots is compared: with a maximum of 3, going from 2 to 3 passes and a
        // further purchase is refused. The price has been taken by then, and the refusal undoes it
        // only because the changed account is dropped.
        Require(account.powerUpSlots++ < tables.tuning.maxSlots, ALREADY_FULL);
    } else if (product.effect == "reset_missions") {
        // Clears mission progress and claims only. The day's other counters stay, among them the
        // losses that `Meets` reads.
        account.today.missionCounters.clear();
        account.today.claimedMissions.clear();
    }
}

void Player::Tally(const char* counter, int64_t amount) {
    account.counters[counter] += amount;
    account.today.counters[counter] += amount;
    // Missions have a copy of their own, so that resetting them leaves the daily and lifetime
    // figures intact.
    account.today.missionCounters[counter] += amount;
}

void Player::GainExp(int64_t exp) {
    account.exp += exp;
    while (true) {
        const int64_t needed = tables.levels.at(account.level - 1).exp;
        // The top level needs 0, and exp gained there is discarded. The table has to end with such
        // a row, or the climb would run past it and `at` would throw.
        if (needed == 0) account.exp = 0;
        if (needed == 0 || account.exp < needed) return;

        // One gain can cross several levels: 250 exp against needs of 100 and 120 climbs two and
        // leaves 30. The exp, the level and its time are updated first, because the unlocks and
        // the nested `Grant` below read them.
        account.exp -= needed;
        account.levelTimes[++account.level] = now;
        account.notices.levels.push_back(account.level);
        Tally(counter::LEVELS);
        OpenWhatTheLevelAllows();
        Grant(tables.levels.at(account.level - 1).reward);
    }
}

void Player::GainChannelScore(int64_t score) {
    account.channelScore = std::clamp<int64_t>(account.channelScore + score, 0, tables.tuning.channelScoreMax);
    account.maxChannelScore = std::max(account.maxChannelScore, account.channelScore);
    // The week's score has a floor of 0 but no ceiling, so it can still rise when the channel
    // score is at its maximum.
    int64_t& weekly = account.weeklyScores[GameWeek(now)];
    weekly = std::max<int64_t>(0, weekly + score);
}

void Player::GainItem(const ItemCount& item) {
    account.items[item.id] += item.qty;
    const auto skill = std::ranges::find(tables.skills, item.id, &SkillRow::shardItem);
    // The first shard of a skill also unlocks it at level 1. `emplace` leaves a skill already held
    // at its level, and then no notice is raised.
    if (skill != tables.skills.end() && account.skills.emplace(skill->id, 1).second)
        account.notices.skills.push_back(skill->id);
}

void Player::OpenWhatTheLevelAllows() {
    for (const CharacterRow& character : tables.characters) {
        // Level 0 marks a character as open but not owned. `emplace` keeps the level of one
        // already there.
        if (Meets(character.prerequisite)) account.characters.emplace(character.id, 0);
    }
    for (const PowerUpRow& powerUp : tables.powerUps) {
        // The insertion succeeds once per power-up, so repeated calls give the opening stock and
        // the notice a single time.
        if (!Meets(powerUp.prerequisite) || !account.unlockedPowerUps.insert(powerUp.id).second) continue;
        account.powerUps[powerUp.id] += tables.tuning.unlockedPowerUpStock;
        account.notices.powerUps.push_back(powerUp.id);
    }
}

}  // namespace glintrove::backend
