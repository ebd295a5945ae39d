#pragma once

#include "data/player/progress_records.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class GoalRow;
class Image;

/// A daily mission. Its item tap is the claim.
class QuestNode final : public SimpleTableViewCell<UserMission> {
public:
    Ref<GoalRow> row;

    static Node View(QuestNode& cell);
    void Refresh() override;
};

/// An achievement, with a star for each tier reached. Its item tap is the claim.
class AchievementNode final : public SimpleTableViewCell<UserAchievement> {
public:
    Ref<GoalRow> row;
    std::vector<Ref<Image>> tierList;

    static Node View(AchievementNode& cell);
    void Refresh() override;
};

}  // namespace glintrove
