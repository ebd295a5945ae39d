#pragma once

#include "data/player/social_records.h"

namespace glintrove {

/// An entry of the friend list: the friendship and that player's public profile.
struct FriendData {
    /// The local player's own entry takes its profile from the player's records, which are newer.
    FriendData(UserFriend friendship, UserInfo profile);

    UserFriend userFriend;
    UserInfo userInfo;

    int64_t UserId() const { return userFriend.userId; }
};

}  // namespace glintrove
