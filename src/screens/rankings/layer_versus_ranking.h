#pragma once

#include "screens/rankings/ranking_node.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Button;

/// This week's versus ranking and its prize. It is also the way into a versus match.
class LayerVersusRanking : public UILayer {
public:
    Ref<TableViewBase> tableView;
    Ref<RankingNode> playerRankingNode;
    /// Stands in the list's place while that has no lines.
    Ref<Label> remarkText;
    Ref<Label> remainTime, rewardNameText, skillNameText, skillDetailText;
    Ref<PlayerPortrait> rewardCharacterIcon;
    Ref<Image> characterRewardBG, characterRewardDetailBG;
    /// Whoever opens the screen binds it.
    Ref<Button> okBtn;

    static Node View(LayerVersusRanking& layer);

    void Awake() override;
    void OnSpawned() override;
    void Update() override;

private:
    void Load();
    void ShowLines();
    void ShowRewardCharacter() const;

    Ref<SimpleTableViewDataSource<RankingNode>> dataSource;
    /// The record that the screen was last loaded from.
    std::shared_ptr<const UserGameRankWeeklys> weekly;
    RankingLines lines;
    RoutineHandle profileTimeout;
};

}  // namespace glintrove
