/*
 * Adapts missions and achievements to the shared goal row. Each cell's view composes a row, and
 * Refresh passes the current item's fields to it; achievements also light their stars.
 */
#include "screens/goals/goal_cells.h"

#include "screens/goals/goal_row.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int TIERS = 3;

template <class Cell>
Node RowOf(Cell& cell) {
    const auto row = Compose<GoalRow>().Bind(FIELD(cell.row));
    // The claim button triggers the cell's own item tap, so the claim reaches the handler that was
    // given to the data source.
    row->receiveButton->onClick.Add({&cell, &Cell::OnItemTapped});
    return Group(row).Size(GoalRow::SIZE.x, GoalRow::SIZE.y);
}

}  // namespace

Node QuestNode::View(QuestNode& cell) {
    return RowOf(cell);
}

void QuestNode::Refresh() {
    if (item)
        row->Show(
            {item->group, item->name, item->description, item->progress, item->step, item->reward, item->claimed != 0});
}

Node AchievementNode::View(AchievementNode& cell) {
    return RowOf(cell).Add(
        Row(2, Repeat(TIERS, [&](int) { return Icon("kit/star_empty", 54).Bind(FIELD(cell.tierList)); }))
            .Anchor(LEFT)
            .At(580, 42));
}

void AchievementNode::Refresh() {
    // A cell without an item keeps what it last showed.
    if (!item) return;
    row->Show(
        {item->group, item->name, item->description, item->progress, item->step, item->reward, item->claimed != 0});
    for (int64_t index = 0; index < std::ssize(tierList); ++index) {
        // Tiers count from 1 and indices from 0: tier 2 lights stars 0 and 1 and leaves the third
        // empty. Both states are written, since a cell may have shown another item before.
        const bool isReached = index < item->tier;
        tierList[index]->sprite = Sprite::Named(isReached ? "kit/star" : "kit/star_empty");
        tierList[index]->material.shines = isReached;
    }
}

}  // namespace glintrove
