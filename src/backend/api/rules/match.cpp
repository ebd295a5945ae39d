/*
 * Takes a player through a match: `EnterMatch` charges for it at the start, and `SettleVersus` or
 * `SettleStage` pays at the end. Both settlements count the play first, then set `seat.reward`,
 * let skills raise it and pass it to `PayReward`, which grants it to the account. A change to
 * `seat.reward` after that call would stand in the seat without being paid. The JSON functions at
 * the end turn a match, with its seats, into text and back.
 */
#include "backend/api/rules/match.h"

#include <nlohmann/json.hpp>

namespace glintrove::backend {
namespace {

constexpr const char* GROWTH_POWER_UP = "PupA002";
// The skills named here need a row in the character_skill table: `HasCharacterSkill` looks the id
// up with `GetRow`, so a missing row ends the settlement with NOT_FOUND.
constexpr const char* SOLO_COINS_SKILL = "CharSkillA03";
constexpr const char* EXP_SKILL = "CharSkillA07";
constexpr const char* LUCKY_TICKET_SKILL = "CharSkillB06";
constexpr const char* VERSUS_COINS_SKILL = "CharSkillC05";

/// The strength of a skill at the level of the seat's character; 0 when the character has another skill.
int64_t SkillPercent(const Player& player, const Seat& seat, const char* skillId) {
    // Levels count from 1, so a character at level 3 reads `percents` at index 2. A character at
    // level 0 would make `at` throw, which is why `EnterMatch` insists on a level above 0.
    if (!HasCharacterSkill(player.tables, seat, skillId)) return 0;
    return GetRow(player.tables.characterSkills, skillId)
        .percents.at(CountOf(player.account.characters, seat.characterId) - 1);
}

// Raises one field of the seat's reward, chosen by the member pointer, by the skill's percentage.
// Integer division drops the fraction: 50 coins at 15 percent gain 7. The skill is noted as
// activated whenever its percentage is not 0, even if the gain rounds down to nothing.
void Boost(const Player& player, Seat& seat, const char* skillId, int64_t Reward::*amount) {
    const int64_t percent = SkillPercent(player, seat, skillId);
    if (percent == 0) return;
    seat.reward.*amount += seat.reward.*amount * percent / 100;
    seat.activatedSkills.emplace_back(skillId);
}

void PayReward(Player& player, Seat& seat) {
    // Several copies of this power-up count as one. Growth comes before the skill, so the two
    // compound: 100 exp with 50 percent growth and a 10 percent skill becomes 150, then 165.
    if (std::ranges::count(seat.powerUps, GROWTH_POWER_UP) > 0) {
        seat.reward.exp += seat.reward.exp * player.tables.tuning.growthPercent / 100;
    }
    Boost(player, seat, EXP_SKILL, &Reward::exp);
    player.Grant(seat.reward);
}

void TallyPlay(Player& player, const Seat& seat) {
    const MatchResult& result = seat.result;
    player.Tally(counter::MATCHES);
    player.Tally(counter::FINDS, result.finds);
    player.Tally(counter::QUICK_FINDS, result.quickFinds);
    player.Tally(counter::FAULTS, result.faults);
    player.Tally(counter::POWER_UPS, std::ssize(seat.powerUps));
    // Turns the average back into total seconds, which can be summed over matches: 2.5 seconds
    // over 8 finds adds 20.
    player.account.findSeconds += result.averageFindTime * result.finds;
}

}  // namespace

// Member names are the JSON keys, so renaming one makes stored text lose that value on reading. A
// key that is absent takes the member's default. Nested types come first, because the conversion
// of `Seat` uses those of `MatchResult` and `Standing`, and `Match` uses that of `Seat`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MatchResult, rank, score, finds, quickFinds, combo, faults,
                                                averageFindTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Standing, rank, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Seat, accountId, characterId, powerUps, result, reward, stars,
                                                starRewards, activatedSkills, weeklyBefore, weeklyAfter,
                                                isRewardDoubled)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Match, id, stageId, seats, roomId, hasEnded)

void EnterMatch(Player& player, const Seat& seat) {
    Account& account = player.account;
    Require(CountOf(account.characters, seat.characterId) > 0, NOT_OWNED);
    player.Pay({.stamina = player.tables.tuning.matchStamina});

    int64_t actives = 0;
    for (const std::string& id : seat.powerUps) {
        const PowerUpRow& powerUp = GetRow(player.tables.powerUps, id);
        // The short circuit keeps power-ups that are not active out of the count. With 2 slots,
        // the third active one is refused.
        Require(!powerUp.isActive || ++actives <= account.powerUpSlots, NOT_AVAILABLE);
        if (CountOf(account.powerUps, id) > 0) {
            --account.powerUps[id];
        } else {
            // Only a purchase has to meet the prerequisite; a power-up in stock can be used
            // without it. An id listed twice uses stock first: with 1 left, the second is bought.
            Require(player.Meets(powerUp.prerequisite), NOT_AVAILABLE);
            player.Pay(powerUp.price);
        }
    }
}

void SettleVersus(Player& player, Seat& seat, Dice& dice) {
    const Tuning& tuning = player.tables.tuning;
    TallyPlay(player, seat);
    player.Tally(counter::VERSUS_MATCHES);
    // A negative score adds nothing to the running total, so that counter never falls here.
    player.Tally(counter::SCORE, std::max<int64_t>(0, seat.result.score));
    player.account.maxMatchScore = std::max(player.account.maxMatchScore, seat.result.score);

    if (seat.result.rank == 1) {
        player.Tally(counter::WINS);
        seat.reward = tuning.winReward;
    } else if (seat.result.rank == MatchResult::DRAW) {
        // A draw counts as neither a win nor a loss. Every other rank except 1 lands in the last
        // branch, including the 0 of a player missing from the report.
        seat.reward = tuning.drawReward;
    } else {
        player.Tally(counter::LOSSES);
        seat.reward = tuning.lossReward;
    }
    Boost(player, seat, VERSUS_COINS_SKILL, &Reward::coin);
    // The roll runs from 1 to 100, so 0 percent never succeeds and 100 always does. Without the
    // skill the percentage is 0, though a number is still drawn from `dice`.
    if (std::uniform_int_distribution(1, 100)(dice) <= SkillPercent(player, seat, LUCKY_TICKET_SKILL)) {
        seat.reward += {.items = {{TICKET_ITEM, 1}}};
        seat.activatedSkills.emplace_back(LUCKY_TICKET_SKILL);
    }
    PayReward(player, seat);
}

void SettleStage(Player& player, Seat& seat, const StageRow& stage, bool isCleared, double remainTime) {
    TallyPlay(player, seat);
    if (!isCleared) return;

    // Keeps the time within the stage's limit, so a reported value outside it can't earn extra
    // stars or set an impossible record.
    remainTime = std::clamp(remainTime, 0.0, static_cast<double>(stage.timeLimit));
    // Thresholds ascend, so the count is also the number of leading entries of `stage.stars` that
    // were met. With thresholds 0, 30 and 60, 45 seconds left gives 2.
    seat.stars = std::ranges::count_if(stage.stars, [&](const StarRow& star) { return remainTime >= star.remainTime; });
    seat.reward = stage.reward;
    Boost(player, seat, SOLO_COINS_SKILL, &Reward::coin);
    PayReward(player, seat);
    player.Tally(counter::STAGE_CLEARS);

    // Creates the entry on a first clear; `Player::Meets` takes its mere presence as proof that
    // the stage is cleared.
    StageResult& best = player.account.stages[stage.id];
    best.bestRemainTime = std::max(best.bestRemainTime, remainTime);
    // Pays only for stars beyond the player's best. Going from 1 star to 3 pays entries 1 and 2; a
    // replay with no more stars than before pays none.
    for (; best.stars < seat.stars; ++best.stars) {
        seat.starRewards.push_back(stage.stars[best.stars].reward);
        player.Grant(seat.starRewards.back());
        player.Tally(counter::STARS);
    }
}

bool HasCharacterSkill(const Tables& tables, const Seat& seat, std::string_view skillId) {
    return GetRow(tables.characterSkills, skillId).characterId == seat.characterId;
}

std::string WriteMatch(const Match& match) {
    return Json(match).dump();
}

Match ReadMatch(const std::string& text) {
    return Json::parse(text).get<Match>();
}

}  // namespace glintrove::backend
