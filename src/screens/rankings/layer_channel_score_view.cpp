/*
 * Lays out a channel's row, with its badge and name on the left and its score on the right, and
 * the dialog whose table holds these rows.
 */
#include "screens/rankings/layer_channel_score.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {

Node UIChannelScore::View(UIChannelScore& cell) {
    // The card itself is bound because `Refresh` colours it to mark the player's own channel.
    return Card().Size(800, 116).Bind(cell.card).Add(
        Icon({}, 96).Anchor(LEFT).At(24, 3).Bind(cell.channelImage),
        Flush(LEFT, Heading().Size(380, 64)).Anchor(LEFT).At(144, 3).Bind(FIELD(cell.channelText)),
        Flush(RIGHT, Text({}, 46, Theme::VIOLET).Size(220, 60)).Anchor(RIGHT).At(-36, 3).Bind(FIELD(cell.scoreText)));
}

Node LayerChannelScore::View(LayerChannelScore& layer) {
    return Dialog(Title("channels_title"),
                  Well().Size(850, 760).Add(VerticalTable(6, {0, 8}).Fill(8).Bind(FIELD(layer.tableView))),
                  {CloseButton().Named("closeButton").OnTap(layer, &LayerChannelScore::Close)});
}

}  // namespace glintrove
