/*
 * Defines what peers send each other during a match, one struct for each message. `KIND` gives the
 * name, the receivers and who may send it, and can be read without an instance. `Fields` ties the
 * members by reference in a fixed order, which sender and receiver must share; a message without
 * data has none.
 */
#pragma once

#include "match/net/net_message.h"
#include "match/rules/photo_selection.h"

namespace glintrove {

/// The networked objects of the scene "Main".
constexpr int32_t GAME_MANAGER_VIEW = 1;
// Must differ from `GAME_MANAGER_VIEW`, as the two ids name different objects.
constexpr int32_t GAME_TIMER_VIEW = 2;

/// The messages of a match. All travel on the match controller's object but the last, which is the clock's.
namespace message {

struct SendGameManagerStartedToMasterClient {
    static constexpr MessageKind KIND{"SendGameManagerStartedToMasterClient", MessageTarget::Master, SentBy::Anyone};
};

struct LoadPhotoData {
    static constexpr MessageKind KIND{"LoadPhotoData", MessageTarget::AllViaService, SentBy::Master};
    PhotoSelection selection;
    // The selection lists its own members, so a change there changes this message too.
    auto Fields() { return selection.Fields(); }
};

struct SendReadyStartCountToServer {
    static constexpr MessageKind KIND{"SendReadyStartCountToServer", MessageTarget::Master, SentBy::Anyone};
};

struct StartGame {
    static constexpr MessageKind KIND{"StartGame", MessageTarget::AllViaService, SentBy::Master};
};

/// A claim for a piece.
struct MarkClicked {
    // Goes to the master alone; the other players learn of the piece through
    // `SendMarkClickedToClient`.
    static constexpr MessageKind KIND{"MarkClicked", MessageTarget::Master, SentBy::Anyone};
    int32_t pieceID = 0;
    int32_t seat = 0;
    int32_t score = 0;
    int32_t scoreType = 0;
    auto Fields() { return std::tie(pieceID, seat, score, scoreType); }
};

/// A claim that the master accepted.
struct SendMarkClickedToClient {
    static constexpr MessageKind KIND{"SendMarkClickedToClient", MessageTarget::AllViaService, SentBy::Master};
    int32_t pieceID = 0;
    int32_t seat = 0;
    int32_t score = 0;
    int32_t scoreType = 0;
    // The one value that the claim itself does not carry.
    std::string charSkillID;
    auto Fields() { return std::tie(pieceID, seat, score, scoreType, charSkillID); }
};

struct SendMinusScoreToClient {
    static constexpr MessageKind KIND{"SendMinusScoreToClient", MessageTarget::AllViaService, SentBy::Master};
};

struct ClickWrong {
    static constexpr MessageKind KIND{"ClickWrong", MessageTarget::All, SentBy::Anyone};
    int32_t seat = 0;
    bool ignorePenalty = false;
    auto Fields() { return std::tie(seat, ignorePenalty); }
};

struct AIClickWrong {
    // Unlike `ClickWrong`, only the master may send this, and it has no `ignorePenalty`.
    static constexpr MessageKind KIND{"AIClickWrong", MessageTarget::AllViaService, SentBy::Master};
    int32_t seat = 0;
    auto Fields() { return std::tie(seat); }
};

struct SendPerfectBonus {
    static constexpr MessageKind KIND{"SendPerfectBonus", MessageTarget::All, SentBy::Anyone};
    int32_t seat = 0;
    int32_t bonus = 0;
    auto Fields() { return std::tie(seat, bonus); }
};

struct ShowEmojiOnPlayerIndex {
    // Does not come back to the sender, who has to show the emoji locally.
    static constexpr MessageKind KIND{"ShowEmojiOnPlayerIndex", MessageTarget::Others, SentBy::Anyone};
    int32_t seat = 0;
    int32_t emoji = 0;
    auto Fields() { return std::tie(seat, emoji); }
};

struct OnEndGame {
    static constexpr MessageKind KIND{"OnEndGame", MessageTarget::All, SentBy::Master};
    int64_t gameID = 0;
    std::vector<int64_t> channelScores;
    std::vector<int64_t> rewardScores;
    auto Fields() { return std::tie(gameID, channelScores, rewardScores); }
};

struct SendStartTimeToClient {
    static constexpr MessageKind KIND{"SendStartTimeToClient", MessageTarget::AllViaService, SentBy::Master};
    // A `double` keeps small fractions of a large clock value; near 1,000,000 a `float` moves in
    // steps of 0.0625.
    double time = 0;
    int32_t maxTime = 0;
    auto Fields() { return std::tie(time, maxTime); }
};

}  // namespace message
}  // namespace glintrove
