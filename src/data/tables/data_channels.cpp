#include "data/tables/data_channels.h"

namespace glintrove {

MemberList DataChannel::Members() {
    return {{"key", key}, {"name", name}, {"min_score", minScore}, {"max_score", maxScore}};
}

MemberList DataChannels::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
