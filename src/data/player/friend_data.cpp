/*
 * Joins a friendship with its profile and refreshes the profile when the entry is the player's
 * own.
 */
#include "data/player/friend_data.h"

#include "data/player/user.h"

namespace glintrove {

FriendData::FriendData(UserFriend friendship, UserInfo profile)
    : userFriend(std::move(friendship)), userInfo(std::move(profile)) {
    // Reads the id through the member, as `friendship` has been moved from.
    if (std::to_string(UserId()) == User::Current()->id) userInfo.GetPlayerData();
}

}  // namespace glintrove
