#pragma once

#include "screens/goals/goal_cells.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Label;

/// Today's unclaimed missions, and the time until the next set.
class LayerQuest final : public UILayer {
public:
    Ref<TableViewBase> tableView;
    Ref<Label> resetText;
    /// Shown when every mission has been claimed.
    Ref<Object> allDoneText;

    static Node View(LayerQuest& layer);

    /// The next midnight of the UTC+8 day after `now`, in Unix seconds.
    static int64_t GetNextQuestResetTime(int64_t now);

    void Awake() override;
    void OnSpawned() override;
    void OnPromptQuestReset();

private:
    Routine CountDown();
    void Refresh();
    void Claim(QuestNode& cell);

    Ref<SimpleTableViewDataSource<QuestNode>> dataSource;
};

class LayerAchievement final : public UILayer {
public:
    Ref<TableViewBase> tableView;

    static Node View(LayerAchievement& layer);

    void Awake() override;
    void OnSpawned() override;

private:
    void Refresh() { dataSource->ReloadData(); }
    void Claim(AchievementNode& cell);

    Ref<SimpleTableViewDataSource<AchievementNode>> dataSource;
};

}  // namespace glintrove
