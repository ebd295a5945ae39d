/*
 * Turns a channel key into its position in the stored league, which lets callers compare channels
 * by rank. The overloads for records all pass their key to the one that searches.
 */
#include "data/tables/data_channels.h"

#include "data/player/social_records.h"
#include "data/stored_items.h"

namespace glintrove {

MemberList DataChannel::Members() {
    return {{"key", key}, {"name", name}, {"min_score", minScore}, {"max_score", maxScore}};
}

MemberList DataChannels::Members() {
    return {{"items", items}};
}

int32_t DataChannel::GetChannelIndexForChannel(std::string_view channelID) {
    const auto table = StoredOrEmpty<DataChannels>(StoreKey::CHANNEL);
    const DataChannel* channel = FindItem(table->items, &DataChannel::key, channelID);
    // The distance from the first element is the position: a match on the third entry gives 2. A
    // table that is not stored is searched as empty and gives -1.
    return channel ? static_cast<int32_t>(channel - table->items.data()) : -1;
}

int32_t DataChannel::GetChannelIndexForChannel(const UserChannel& channel) {
    return GetChannelIndexForChannel(channel.channel);
}

// Goes by key, not by address, so a copy of a channel from elsewhere resolves too.
int32_t DataChannel::GetChannelIndexForChannel(const DataChannel& channel) {
    return GetChannelIndexForChannel(channel.key);
}

}  // namespace glintrove
