/*
 * Lists the league channels above the first, with the score at which each starts. The layer feeds
 * its table from the stored channels, and each cell takes its entry score from the channel before
 * its own.
 */
#include "screens/rankings/layer_channel_score.h"

#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {
namespace {

std::vector<UIChannelScore::ItemPtr> HigherChannels() {
    const auto table = StoredOrEmpty<DataChannels>(StoreKey::CHANNEL);
    auto channels = ShareItems(table, table->items);
    std::erase_if(channels, [](const auto& channel) { return channel->key == "channel_1"; });
    return channels;
}

}  // namespace

void UIChannelScore::Refresh() {
    if (!item) return;
    // Positions count from 0 and channel numbers from 1. At position 2 the score is the `maxScore`
    // of entry 1, while the sprite and the highlight go by channel 3. The first position has no
    // entry before it, so it starts at 0.
    const int32_t position = DataChannel::GetChannelIndexForChannel(*item);
    const int64_t entryScore =
        position > 0 ? StoredOrEmpty<DataChannels>(StoreKey::CHANNEL)->items[position - 1].maxScore : 0;
    channelText->text = DataTexts::GetTextForKey(item->name);
    scoreText->text = std::to_string(entryScore) + "+";
    channelImage->sprite =
        Sprite::Named(GameSettings::GetInstance()->sharedChannelSettings.GetChannelSprite(position + 1));
    card->color = User::Current()->GetChannelIdx() == position + 1 ? Theme::SUN : WHITE;
}

void LayerChannelScore::Awake() {
    GetObject().Add<SimpleTableViewDataSource<UIChannelScore>>().Setup(*tableView, {.getItems = HigherChannels});
}

}  // namespace glintrove
