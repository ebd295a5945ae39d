#pragma once

#include "core/json/record.h"

namespace glintrove {

struct UserChannel;

/// One league channel.
struct DataChannel : Record {
    std::string key;
    /// A text key.
    std::string name;
    int64_t minScore = 0;
    int64_t maxScore = 0;

    /// The position in the stored table, from 0; -1 when the channel is not in it.
    static int32_t GetChannelIndexForChannel(std::string_view channelID);
    static int32_t GetChannelIndexForChannel(const UserChannel& channel);
    static int32_t GetChannelIndexForChannel(const DataChannel& channel);

    MemberList Members() override;
};

/// The league, lowest channel first.
struct DataChannels : Record {
    std::vector<DataChannel> items;

    MemberList Members() override;
};

}  // namespace glintrove
