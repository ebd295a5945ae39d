#pragma once

#include "engine/scene/node.h"
#include "screens/rankings/ranking_lines.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Image;
class Label;
class PlayerPortrait;

/// A line of the weekly or the world ranking. Name and character come from the stored profile, if there is one.
class RankingNode : public SimpleTableViewCell<RankingLine> {
public:
    Ref<Image> card;
    Ref<Label> playerName, ranking, score;
    Ref<PlayerPortrait> portrait;
    /// The badges of ranks 1 to 3.
    std::vector<Ref<Object>> rankingList;

    static Node View(RankingNode& cell);

    void Refresh() override;
    /// Makes this the local player's own line, below the list.
    void ShowOwn(int rank, float progress);
};

}  // namespace glintrove
