/*
 * Answers which photos a league channel uses, either together with the channels listed before it
 * or alone. The order of `items` is what makes one channel lower than another.
 */
#include "data/config/channel_setting.h"

#include <algorithm>

#include "core/string_extensions.h"
#include "data/stored_items.h"

namespace glintrove {

MemberList ChannelData::Members() {
    return {{"channelName", channelName}, {"photos", photos}};
}

MemberList ChannelSetting::Members() {
    return {{"photosets", photosets}, {"items", items}};
}

std::vector<std::string> ChannelSetting::GetPhotosByChannelName(std::string_view name) const {
    std::vector<std::string> photos;
    for (const ChannelData& channel : items) {
        for (const std::string& photo : channel.photos) {
            // Lowered before the search, so "Cat" in one channel and "cat" in the next count as
            // one photo.
            std::string lower = ToLower(photo);
            if (std::ranges::find(photos, lower) == photos.end()) photos.push_back(std::move(lower));
        }
        if (channel.channelName == name) return photos;
    }
    // The name matched no channel, so the photos gathered from the whole list are dropped.
    return {};
}

std::vector<std::string> ChannelSetting::GetPhotosAtChannel(std::string_view name) const {
    std::vector<std::string> photos;
    if (const ChannelData* channel = FindItem(items, &ChannelData::channelName, name)) {
        // Unlike the cumulative list, this one keeps duplicates.
        for (const std::string& photo : channel->photos) photos.push_back(ToLower(photo));
    }
    return photos;
}

}  // namespace glintrove
