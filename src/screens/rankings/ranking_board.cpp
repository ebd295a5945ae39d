/*
 * Lays out a ranking list above a thin strip and the player's own line, and binds the parts to the
 * caller's references.
 */
#include "screens/rankings/ranking_board.h"

#include "screens/rankings/ranking_node.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {

Node RankingBoard(Ref<TableViewBase>& tableView, Ref<Label>& remarkText, Ref<RankingNode>& ownLine) {
    // The list's inset of 164 keeps it clear of the strip at 156 from the bottom.
    return Plate(Theme::NIGHT.WithA(0.5F), 40)
        .Size(1060, 890)
        .Add(VerticalTable(6, {0, 12}).Fill({10, 164, 10, 10}).Bind(FIELD(tableView)),
             Paragraph().Tint(Theme::LILAC).At(0, 80).Bind(FIELD(remarkText)),
             Plate(Theme::LILAC.WithA(0.4F)).Size(1000, 4).Anchor(BOTTOM).At(0, 156),
             Compose<RankingNode>().Named("playerRankingNode").Anchor(BOTTOM).At(0, 18).Bind(ownLine));
}

}  // namespace glintrove
