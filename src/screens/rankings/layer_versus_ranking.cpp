/*
 * Shows the weekly ranking with its reward character and the time left. `Update` watches the game
 * controller for another weekly record and hands it to `Load`, which shows the reward at once and
 * asks for the players' profiles. `ShowLines` fills the table when they arrive or when the wait is
 * over. The table reads `lines`, so that has to be set before each reload.
 */
#include "screens/rankings/layer_versus_ranking.h"

#include "core/date_time_helper.h"
#include "core/routines/component_routines.h"
#include "core/string_extensions.h"
#include "data/config/game_settings.h"
#include "data/player/ranking_records.h"
#include "data/tables/data_characters.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "screens/friends/player_portrait.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

/// After this long the list shows without the profiles that are still missing.
constexpr double PROFILE_WAIT_SECONDS = 5;

}  // namespace

void LayerVersusRanking::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<RankingNode>>();
    dataSource->Setup(*tableView, {.getItems = [this] { return lines; }});
}

void LayerVersusRanking::OnSpawned() {
    UILayer::OnSpawned();
    // Forgetting the record makes the `Update` below load it again, even if it is the one from the
    // last showing.
    weekly = nullptr;
    lines.clear();
    dataSource->ReloadData();
    playerRankingNode->SetActive(false);
    remarkText->text = DataTexts::GetTextForKey("ranking_loading");
    Update();
}

void LayerVersusRanking::Update() {
    // Compares which record it is, not what it holds. While there is none, the loading text stays
    // and no time is shown.
    if (weekly != GlobalGameController::GetInstance()->userGameRankWeekly) Load();
    if (!weekly) return;
    const std::string left = WeeklyTimeText(weekly->resetTs - DateTimeHelper::GetCurrentTimeStamp());
    remainTime->text = ReplaceAll(DataTexts::GetTextForKey("weekly_rank_remain_time"), "{0}", left);
}

void LayerVersusRanking::Load() {
    weekly = GlobalGameController::GetInstance()->userGameRankWeekly;
    if (!weekly) return;
    ShowRewardCharacter();
    profileTimeout.Stop();
    // Set before the fetch, so that `ShowLines` has this timer to stop even if the profiles are
    // there at once.
    profileTimeout = RunAfter(this, PROFILE_WAIT_SECONDS, [this] { ShowLines(); });
    FetchProfiles(WeeklyLines(*weekly), WhileShown(Callback<>{this, &LayerVersusRanking::ShowLines}));
}

// Can run twice for one load: after 5 seconds with the profiles known by then, and again when the
// rest arrive. The lines are therefore built anew each time.
void LayerVersusRanking::ShowLines() {
    if (!weekly) return;
    profileTimeout.Stop();
    lines = WeeklyLines(*weekly);
    dataSource->ReloadData();
    remarkText->text = lines.empty() ? DataTexts::GetTextForKey("ranking_empty") : "";

    const auto own = std::ranges::find(lines, ParseInt64(User::Current()->id), &RankingLine::userId);
    // A player who is not among the lines gets the rank from the weekly record instead.
    playerRankingNode->ShowOwn(own == lines.end() ? weekly->rank : (*own)->rank, weekly->progress);
}

void LayerVersusRanking::ShowRewardCharacter() const {
    rewardCharacterIcon->Show(weekly->characterId);
    const auto character = GameSettings::GetInstance()->GetCharacterSettings(weekly->characterId);
    if (!character) return;
    characterRewardBG->color = character->color_1;
    characterRewardDetailBG->color = character->color_2.WithA(0.4F);
    rewardNameText->text = character->CharacterName();
    // A character without a skill entry gets two blank texts, so nothing stays from the one shown
    // before.
    const auto skill = DataCharacterSkills::FindForCharacter(character->id);
    skillNameText->text = skill ? DataTexts::GetTextForKey(skill->effectText) : "";
    skillDetailText->text = skill ? DataTexts::GetTextForKey(skill->DescriptionAt(1)) : "";
}

}  // namespace glintrove
