/*
 * Builds the versus result screen as a node tree whose labels, icons and images are bound to
 * fields, and fills those fields in afterwards. Reveal drives the sequence: it sets up both sides,
 * waits, lets CountScores run three counts one after another, and then shows the record label.
 * Screen slots are not player indices, so scores, bonuses and users are looked up through
 * PlayerIDReorder. The view must have been built before Reveal runs, because every step writes
 * through the bound fields. WeeklyChange is separate: two rows that stay hidden until Show has
 * compared two weekly lists.
 */
#include "match/result/versus_result.h"

#include "core/list_extensions.h"
#include "data/config/character_settings.h"
#include "data/player/progress_records.h"
#include "data/player/ranking_records.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/scene/time.h"
#include "engine/text/rich_text.h"
#include "match/global_game_controller.h"
#include "match/hud/match_effects.h"
#include "match/net/player_id_reorder.h"
#include "match/rules/scoring.h"
#include "server/account/player_account_manager.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* GROWTH_POWERUP = "PupA002";
/// The scores are counted after the sequence has shown both players.
constexpr double COUNT_START = 3.5;
/// The skill bonus and the totals are counted by this much a frame.
constexpr float BONUS_STEP = 5;
// Same width as the "00000" that ShowSide writes, so the label keeps its length when the count
// starts: 420 is shown as 00420.
constexpr int SCORE_DIGITS = 5;
constexpr float WINNER_SIZE = 60;
constexpr float DRAW_SIZE = 54;
constexpr Color BETTER = Color::Bytes(0, 174, 73);
constexpr Color NOT_BETTER = Color::Bytes(255, 0, 0);

GlobalGameController& Global() {
    return *GlobalGameController::GetInstance();
}

// The score list is ordered by player index, so the screen slot has to be translated first.
// Indexing it with the slot itself could swap the two players.
int32_t ScoreAt(int slot) {
    return Global().playerScoreList[PlayerIDReorder::GetPlayerIndexForIndex(slot)];
}

int32_t BonusAt(int slot) {
    return Global().playerUseSkillScoreList[PlayerIDReorder::GetPlayerIndexForIndex(slot)];
}

bool IsNewRecord() {
    const std::string key = StoreKey::UserGameStat(PlayerAccountManager::GetInstance()->PlayerID());
    // Strictly greater, so repeating the old best is no record: with 1200 held by the controller,
    // a stored 1200 gives false and 1201 gives true.
    return StoredOrEmpty<UserGameStat>(key)->maxScore > Global().userMaxScore;
}

}  // namespace

// The slot decides only the panel's colour and whether the side stands left or right of the
// centre. The texts start empty and the rays and crown hidden; ShowSide fills in one player's data
// later.
Node VersusResult::SideView(Side& side, int slot) {
    return Group(Rays(Theme::SUN.WithA(0.7F), 900).At(0, 80).Bind(FIELD(side.rays)).Hidden(),
                 Picture("result/stand").At(0, -168), Group().At(0, -160).Scale(0.8F).Bind(FIELD(side.figure)),
                 Popping(Picture(slot == 0 ? "match/panel_blue" : "match/panel_rose"), 0.3F)
                     .At(0, -330)
                     .Size(460, 176)
                     .Add(NameLabel(Text({}, 40, WHITE)).At(0, 52).Size(300, 48).Bind(FIELD(side.name)),
                          Outlined({}, 84).At(0, -14).Size(300, 96).Bind(FIELD(side.score)),
                          Icon("icons/sparkles", 34).At(-196, -2),
                          Text({}, 30, WHITE).At(-196, -40).Size(64, 36).Bind(FIELD(side.bonus)),
                          Popping(Icon("icons/crown", 110)).At(-206, 88).Rotate(22).Bind(FIELD(side.crown)).Hidden(),
                          Icon("icons/stamina", 52).At(188, 40).Bind(FIELD(side.powerUpIcon)),
                          Icon("icons/sprout", 52).At(188, -22).Bind(FIELD(side.growthIcon))))
        .Add(Outlined({}, WINNER_SIZE, Theme::SUN).At(0, 405).Size(420, 70).Bind(FIELD(side.place)))
        .At(slot == 0 ? -650 : 650, 0);
}

// Repeat makes one side for each element of `sides`, so the two counts must stay equal. The record
// label shares the horizontal offset of slot 0, since the record belongs to the player shown
// there.
Node VersusResult::View(VersusResult& result) {
    return Group(Picture("match/background").Fill(),
                 Picture("result/hill").Anchor(BOTTOM).Size(CANVAS_WIDTH, 420).Tint(Theme::DUSK),
                 Repeat(2, [&result](int slot) { return SideView(result.sides.at(slot), slot); }),
                 Popping(Picture("match/ribbon"))
                     .At(0, 400)
                     .Scale(0.85F)
                     .Add(Outlined({}, 116).At(0, 18).Size(800, 150).Bind(FIELD(result.gameResultText)))
                     .Bind(FIELD(result.ribbon)),
                 Pulsing(Outlined("result_new_record", 46, Theme::SUN))
                     .At(-650, -468)
                     .Bind(FIELD(result.playerNewRecord))
                     .Hidden(),
                 Confetti().Bind(FIELD(result.confetti)).Hidden())
        .Fill();
}

// Runs before any counting, so it resets the numbers and clears the place, which ShowPlaces writes
// at the end.
void VersusResult::ShowSide(int slot, bool isDraw) {
    const Side& side = sides.at(slot);
    const User& user = *Global().GetUser(PlayerIDReorder::GetPlayerIndexForIndex(slot));
    const CharacterSettings& character = *user.character;
    // The controller's flag speaks for the player in slot 0, and comparing it with the slot turns
    // it round for the other one. After a defeat, slot 1 gives false == false and so has the win.
    // In a draw neither side gets crown or rays.
    const bool hasWon = !isDraw && Global().isWinner == (slot == 0);
    const auto& decided = hasWon ? character.displayVictoryTemplate : character.displayDefeatTemplate;
    (isDraw ? character.displayModelTemplate : decided).Instantiate(side.figure);
    side.name->text = Literal(user.name);
    side.score->text = "00000";
    side.bonus->text = "0";
    side.place->text = {};
    side.crown->SetActive(hasWon);
    side.rays->SetActive(hasWon);
    side.powerUpIcon->SetActive(!user.powerups.empty());
    side.growthIcon->SetActive(Contains(user.powerups, GROWTH_POWERUP));
}

// Both sides and the verdict are filled in before the first wait, so the screen is complete while
// the players look at it. Whatever follows a co_await depends on that step having finished.
Routine VersusResult::Reveal() {
    const bool isDraw = ScoreAt(0) == ScoreAt(1);
    const bool isWinner = Global().isWinner;
    ShowSide(0, isDraw);
    ShowSide(1, isDraw);
    // Holds the answer for a decided match only; a draw replaces it in the next statement.
    const char* verdict = isWinner ? "game_win" : "game_defeat";
    gameResultText->text = DataTexts::GetTextForKey(isDraw ? "game_draw" : verdict);
    if (isWinner) {
        SoundManager::Play("WUMBLES UISFX010");
        confetti->SetActive(true);
    } else {
        SoundManager::Play("Versus Mode Lose");
        ribbon->color = Color::Hex(0x8f9cff);
    }

    co_await Seconds(COUNT_START);
    co_await CountScores();
    // Placed after the count, so that the label does not give away the result before the numbers
    // have arrived.
    playerNewRecord->SetActive(IsNewRecord());
    const CharacterSettings& own = *User::Current()->character;
    if (isWinner) SoundManager::Play("WUMBLES UISFX006");
    SoundManager::Play(isWinner ? own.sfxWinning : own.sfxSad);
}

// Reads all amounts once at the start, so the three counts and the places work from the same
// numbers. Scores of 300 and 450 with bonuses of 50 and 0 end as 350 and 450.
Routine VersusResult::CountScores() {
    SoundManager::Play("WUMBLES UISFX007");
    const Amounts scores{ScoreAt(0), ScoreAt(1)};
    const Amounts bonuses{BonusAt(0), BonusAt(1)};
    const Amounts totals{scores[0] + bonuses[0], scores[1] + bonuses[1]};
    // About a second, whatever the scores.
    const float scoreStep = static_cast<float>(std::max({scores[0], scores[1], 0})) * Time::Delta();
    // The step was taken from one frame's duration and stays fixed. At 60 frames a second a best
    // score of 1200 gives a step of 20 and thus 60 frames. If neither score is above zero the step
    // is 0, and CountUp sets the final values at once.
    co_await CountUp({}, scores, scoreStep, &Side::score, SCORE_DIGITS);
    co_await CountUp({}, bonuses, BONUS_STEP, &Side::bonus, 0);
    // Starts from the scores rather than from zero, so the label goes on from the number it
    // already shows.
    co_await CountUp(scores, totals, BONUS_STEP, &Side::score, SCORE_DIGITS);
    ShowPlaces(totals);
}

Routine VersusResult::CountUp(Amounts values, Amounts finals, float step, Ref<Label> Side::*label, int digits) {
    // Below this a step counts as none. Without the check a step of 0 would still be raised to 1
    // and creep up point by point.
    constexpr float NO_STEP = 1e-3F;
    // Each pass assumes that it is the last, and any side that still has some way to go takes that
    // back. The side with the smaller amount therefore rests at its final value while the other
    // goes on.
    for (bool isDone = false; !isDone;) {
        isDone = true;
        for (size_t slot = 0; slot < sides.size(); ++slot) {
            int32_t& value = values.at(slot);
            // Tests the next value, not the present one, so the count cannot run past its end:
            // with a step of 5 and an end of 20, 12 becomes 17, and then 22 would be too far, so
            // 20 is set. An end below the present value is also set at once.
            if (step > NO_STEP && static_cast<float>(value) + step < static_cast<float>(finals.at(slot))) {
                value += std::max(1, static_cast<int32_t>(step));
                isDone = false;
            } else {
                value = finals.at(slot);
            }
            (sides.at(slot).*label)->text = digits > 0 ? fmt::format("{:0{}}", value, digits) : std::to_string(value);
        }
        // The last pass does not wait, so the following count begins in the same frame, and a
        // count with nothing to do takes no frame at all.
        if (!isDone) co_await NextFrame();
    }
}

void VersusResult::ShowPlaces(const Amounts& totals) {
    // PlaceOf ranks a full table of seats, so the two seats that a versus match leaves empty are
    // filled with the placeholder.
    const PerSeat<int32_t> scores{totals[0], totals[1], PLACEHOLDER_SCORE, PLACEHOLDER_SCORE};
    // Equal totals share a place, so comparing places finds a tie. Totals of 350 and 450 give
    // places 2 and 1.
    const bool isTie = PlaceOf(0, scores) == PlaceOf(1, scores);
    for (size_t slot = 0; slot < sides.size(); ++slot) {
        Label& place = *sides.at(slot).place;
        const bool isFirst = PlaceOf(static_cast<int>(slot), scores) == 1;
        // The loser's label stays empty; only a win or a tie is spelled out.
        place.text = isTie ? DataTexts::GetTextForKey("game_draw")
                           : (isFirst ? DataTexts::GetTextForKey("game_win") : std::string());
        place.fontSize = isTie ? DRAW_SIZE : WINNER_SIZE;
        place.color = isTie ? WHITE : Theme::SUN;
        place.GetObject().PunchScale(Vec3(0.3F), 0.4F);
    }
}

Node WeeklyChange::View(WeeklyChange& change) {
    // Builds one row and binds it to the given Line. The fields must belong to the component, not
    // to a temporary, because Show writes to them later.
    const auto line = [](const char* icon, const char* title, Line& fields) {
        return Group(Icon(icon, 56).At(-262, 0), Flush(LEFT, Text(title, 34, Theme::MUTED)).At(-92, 0).Size(260, 46),
                     Flush(RIGHT, Text({}, 42)).At(105, 0).Size(130, 52).Bind(FIELD(fields.value)),
                     Icon("result/arrow", 34).At(202, 0).Bind(FIELD(fields.arrow)),
                     Flush(LEFT, Text({}, 34)).At(264, 0).Size(78, 46).Bind(FIELD(fields.delta)))
            .Size(610, 62);
    };
    return Column(6, line("icons/trophy", "result_weekly_rank", change.rank),
                  line("icons/medal", "result_weekly_score", change.score))
        .Hidden();
}

// The caller turns the change into an improvement first, so positive is good in both rows,
// although a better rank is a smaller number.
void WeeklyChange::Line::Show(int64_t now, int64_t improvement) const {
    value->text = std::to_string(now);
    // Shown without a sign, since colour and arrow carry the direction: an improvement of -3 reads
    // as a red 3 with the arrow flipped.
    delta->text = std::to_string(std::abs(improvement));
    delta->color = arrow->color = improvement > 0 ? BETTER : NOT_BETTER;
    // No change is no gain: a red 0 with the arrow turned down.
    arrow->GetObject().localScale.y = improvement > 0 ? 1 : -1;
}

void WeeklyChange::Show(const std::vector<RankWeekly>& before, const std::vector<RankWeekly>& after) {
    const RankWeekly* old = FindItem(before, &RankWeekly::type, "channel_score");
    const RankWeekly* now = FindItem(after, &RankWeekly::type, "channel_score");
    if (!old || !now) return;
    // Rank 0 is unranked, from which any place is no step down.
    rank.Show(now->rank, old->rank > 0 ? old->rank - now->rank : 0);
    // The difference is taken before rounding, so it can differ from that of the rounded numbers:
    // 10.4 to 12.6 shows 13 with a change of 2, though 10 to 13 would suggest 3.
    score.Show(RoundToInt(now->progress), RoundToInt(now->progress - old->progress));
    // Comes last, so the rows appear with their values already in place.
    SetActive(true);
}

}  // namespace glintrove
