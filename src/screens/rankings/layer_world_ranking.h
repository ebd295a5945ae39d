#pragma once

#include "screens/rankings/ranking_node.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

/// The all-time ranking of one statistic at a time.
class LayerWorldRanking : public UILayer {
public:
    Ref<TableViewBase> tableView;
    Ref<RankingNode> playerRankingNode;
    Ref<Label> remarkText;

    static Node View(LayerWorldRanking& layer);

    void Awake() override;
    void OnSpawned() override;
    void Update() override;
    void OnUpdateSortType(const std::string& newType);

private:
    std::shared_ptr<const UserGameRanks> CurrentRanking() const;
    void Load();

    Ref<SimpleTableViewDataSource<RankingNode>> dataSource;
    std::string type = "score";
    /// The record that is shown; null while it has not arrived.
    std::shared_ptr<const UserGameRanks> ranking;
};

}  // namespace glintrove
