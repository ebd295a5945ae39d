/*
 * Builds the node tree of the character screen and ties its parts to the layer's fields and
 * handlers. The table, dots, price and buttons are bound here and filled later by Redraw and
 * OnSpawned. The layers that open from this screen hang in the tree as spawners: two are started
 * directly by buttons, and two by the layer's own methods.
 */
#include "screens/characters/layer_character_selection.h"
#include "screens/characters/layer_character_upgrade_info.h"
#include "screens/characters/layer_collections.h"
#include "screens/characters/layer_player_progress.h"
#include "screens/dialogs/layer_prompt_shard_transfer.h"
#include "screens/status_header.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

using Layer = LayerCharacterSelection;

// Makes one dot per page, so the row follows PAGE_COUNT. Redraw takes a dot's place in `pageDots`
// for its page number, so the dots must be bound in page order.
Node Pager(Layer& layer) {
    return Row(
        40, IconButton(Tone::Blue, "kit/arrow_left", 110).Named("leftArrow").OnTap(layer, &Layer::OnLeftArrowTap),
        Repeat(Layer::PAGE_COUNT, [&](int) { return Disc(WHITE, 22).Bind(layer.pageDots); }),
        IconButton(Tone::Blue, "kit/arrow_right", 110).Named("rightArrow").OnTap(layer, &Layer::OnRightArrowTap));
}

}  // namespace

Node LayerCharacterSelection::View(Layer& layer) {
    // Both spawners are made before the buttons that start them and join the tree only at the end.
    // Only this one is also bound to the layer, which has no field for the other.
    const auto collection = Spawner<LayerCollections>().Bind(layer.spawnerCharacterCollection);
    const auto progress = Spawner<LayerPlayerProgress>();
    const Node books = Row(16,
                           TextButton(Tone::Violet, "icons/book", "collections_title")
                               .Width(340)
                               .Bind(FIELD(layer.collectionButton))
                               .OnTap(*collection, &UISpawner::StartSpawnNodeAndActivate),
                           TextButton(Tone::Violet, "icons/chart", "progress_title")
                               .Width(300)
                               .Named("progressButton")
                               .OnTap(*progress, &UISpawner::StartSpawnNodeAndActivate));
    // The price is an empty label at first; UpdateSellButton writes the number into it and shows
    // or hides the whole button.
    const Node sell = RaisedButton(Tone::Gold, Row(14, Outlined("sell_shards", 42), Icon("icons/coin", 60),
                                                   Outlined().Bind(FIELD(layer.sellPrice))))
                          .Width(540)
                          .Bind(FIELD(layer.sellButton))
                          .OnTap(layer, &Layer::OnSellTap);

    // The table takes the upper part, and the three groups of controls sit along the bottom edge.
    // The side groups are inset by 40 from their corners, hence the negative offset on the right.
    // The last two spawners must make the layer types that OnInfoTap and OnSellTap ask for in
    // Spawn.
    return Page(Title("lobby_characters"), BackButton().Named("closeButton").OnTap(layer, &Layer::Close),
                Group(HorizontalTable(16).Anchor(TOP).At(0, -28).Size(1840, 780).Bind(FIELD(layer.tableView)),
                      books.Anchor(BOTTOM_LEFT).At(40, 18), Pager(layer).Anchor(BOTTOM).At(0, 22),
                      sell.Anchor(BOTTOM_RIGHT).At(-40, 18)))
        .Add(Compose<StatusHeader>(), collection, progress,
             Spawner<LayerCharacterUpgradeInfo>().Bind(layer.spawnerCharacterUpgradeInfo),
             Spawner<LayerPromptShardTransfer>().Bind(layer.spawnerCharacterShardTransfer));
}

}  // namespace glintrove
