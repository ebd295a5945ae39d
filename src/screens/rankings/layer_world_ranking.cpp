/*
 * Shows one world ranking at a time out of the shared dictionary of rankings. A change of type and
 * the arrival of another record both lead to Load, which takes the current record and rebuilds the
 * list, the remark and the player's own line from it.
 */
#include "screens/rankings/layer_world_ranking.h"

#include "data/player/ranking_records.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {

void LayerWorldRanking::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<RankingNode>>();
    dataSource->Setup(*tableView,
                      {.getItems = [this] { return ranking ? WorldLines(*ranking, type) : RankingLines(); }});
}

void LayerWorldRanking::OnSpawned() {
    UILayer::OnSpawned();
    Load();
}

void LayerWorldRanking::Update() {
    // Compares pointers, not contents: the list reloads when another record object takes the old
    // one's place.
    if (ranking != CurrentRanking()) Load();
}

void LayerWorldRanking::OnUpdateSortType(const std::string& newType) {
    type = newType;
    tableView->SetScroll(0);
    Load();
}

std::shared_ptr<const UserGameRanks> LayerWorldRanking::CurrentRanking() const {
    const auto& rankings = GlobalGameController::GetInstance()->userGameRankDict;
    const auto found = rankings.find(type);
    return found == rankings.end() ? nullptr : found->second;
}

void LayerWorldRanking::Load() {
    ranking = CurrentRanking();
    // The data source reads `ranking` and `type` when it reloads, so both must be set by now, and
    // IsEmpty below is right only afterwards.
    dataSource->ReloadData();
    remarkText->SetActive(tableView->IsEmpty());
    remarkText->text = DataTexts::GetTextForKey(ranking ? "ranking_empty" : "ranking_loading");
    playerRankingNode->SetActive(ranking != nullptr);
    if (!ranking) return;
    playerRankingNode->ShowOwn(ranking->rank, ranking->progress);
    FetchProfiles(dataSource->ItemList(),
                  WhileShown(Callback<>{tableView.Get(), &TableViewBase::RecalculateVisibleCellsFromScratch}));
}

}  // namespace glintrove
