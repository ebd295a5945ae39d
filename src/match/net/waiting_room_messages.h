/*
 * Defines what players and the master tell each other while the seats fill: a player describes
 * itself to the master, and the master sends out users, refreshes and the time left. Each KIND
 * fixes the message's name, its receivers and who may send it. Fields() ties references to the
 * members, so their order there matters.
 */
#pragma once

#include "match/net/net_message.h"

/// The messages on a player's `DataTransferController`.
namespace glintrove::message {

struct SendSelfToMasterClient {
    static constexpr MessageKind KIND{"SendSelfToMasterClient", MessageTarget::Master, SentBy::Anyone};
    std::string name;
    std::string id;
    std::string characterId;
    int32_t gender = 0;
    std::vector<int32_t> equippedSkills;
    std::vector<std::string> powerups;
    int32_t seat = 0;
    // The order differs from `SendUserList`, where gender comes before the character id.
    auto Fields() { return std::tie(name, id, characterId, gender, equippedSkills, powerups, seat); }
};

struct SendUserList {
    static constexpr MessageKind KIND{"SendUserList", MessageTarget::All, SentBy::Master};
    std::string userId;
    std::string userName;
    int32_t gender = 0;
    std::string characterId;
    std::vector<std::string> powerups;
    int32_t seat = 0;
    auto Fields() { return std::tie(userId, userName, gender, characterId, powerups, seat); }
};

struct RefreshViews {
    // Leaves out the sending master, unlike its other messages here, which go to all.
    static constexpr MessageKind KIND{"RefreshViews", MessageTarget::Others, SentBy::Master};
};

struct DelayRefreshViews {
    static constexpr MessageKind KIND{"DelayRefreshViews", MessageTarget::All, SentBy::Master};
    int32_t seat = 0;
    auto Fields() { return std::tie(seat); }
};

struct SendWaitTimeToClient {
    static constexpr MessageKind KIND{"sendWaitTimeToClient", MessageTarget::All, SentBy::Master};
    float secondsLeft = 0;
    auto Fields() { return std::tie(secondsLeft); }
};

}  // namespace glintrove::message
