#pragma once

#include "core/json/record.h"

namespace glintrove {

/// The photos that one league channel adds.
struct ChannelData : Record {
    std::string channelName;
    std::vector<std::string> photos;

    MemberList Members() override;
};

/// The asset "ChannelSetting": the photo-set bundles, and the channels from the lowest up.
struct ChannelSetting : Record {
    std::vector<std::string> photosets;
    std::vector<ChannelData> items;

    /// The photos of that channel and all below it, in lower case, each once. Empty for an unknown channel.
    std::vector<std::string> GetPhotosByChannelName(std::string_view name) const;
    /// The photos of that channel alone, in lower case. Empty for an unknown channel.
    std::vector<std::string> GetPhotosAtChannel(std::string_view name) const;
    const std::vector<std::string>& GetBundleList() const { return photosets; }

    MemberList Members() override;
};

}  // namespace glintrove
