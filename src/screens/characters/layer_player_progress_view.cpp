/*
 * Lays out the progress page as two shelves, each a heading over a sideways table, and the
 * power-up card whose parts Refresh fills.
 */
#include "screens/characters/layer_player_progress.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

// The table is inset by 10 on each side, so a shelf must be at least 20 higher than its cells. The
// shelf of 424 leaves 404 for character cards of 380, and the one of 334 leaves 314 for power-up
// cards of 290.
Node Shelf(const Words& heading, Node table, float height) {
    return Column(6, Flush(LEFT, Outlined(heading)).Size(1780, 64),
                  Plate(Theme::NIGHT.WithA(0.5F), 40).Size(1820, height).Add(table.Fill(10)));
}

}  // namespace

Node UIPowerupSlot1::View(UIPowerupSlot1& slot) {
    // Padlock and level star are separate nodes, but Refresh shows and hides them together.
    return Card().Size(250, 290).Add(
        Picture().Size(180).At(0, 44).Bind(slot.powerupBG).Add(Icon({}, 124).At(0, 4).Bind(slot.powerupIcon)),
        Icon("icons/padlock", 64).At(76, -20).Bind(slot.lockedIcon),
        Icon("kit/star", 84)
            .Anchor(TOP_LEFT)
            .Bind(slot.levelRequirementGO)
            .Add(Outlined({}, 34).At(0, -3).Bind(FIELD(slot.levelRequirementText))),
        Plate(WHITE, 22)
            .Anchor(BOTTOM)
            .At(0, 22)
            .Size(230, 60)
            .Bind(slot.bannerBG)
            .Add(Outlined({}, 30).Fill({10, 4}).Bind(FIELD(slot.nameText))));
}

Node LayerPlayerProgress::View(LayerPlayerProgress& layer) {
    return Page(Title("progress_title"), BackButton().Named("closeButton").OnTap(layer, &UILayer::Close),
                Group(Column(14, Shelf("lobby_characters", HorizontalTable(14, 10).Bind(FIELD(layer.tableView)), 424),
                             Shelf("progress_powerups", HorizontalTable(14, 10).Bind(FIELD(layer.tableView2)), 334))));
}

}  // namespace glintrove
