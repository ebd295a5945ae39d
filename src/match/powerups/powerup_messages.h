/*
 * Defines what the clients tell each other about casts, running power-ups and absorbed scores.
 * Each message pairs a KIND, which fixes its name, its target and who may send it, with plain
 * members and a Fields method. Fields ties those members by reference, so code that works on the
 * tuple reads or fills the message itself. A new member must be added there too, or the tuple
 * lacks it.
 */
#pragma once

#include "match/net/net_message.h"

/// The power-ups' messages. They travel on the match controller's object.
namespace glintrove::message {

struct ReceivePowerUp {
    static constexpr MessageKind KIND{"ReceivePowerUp", MessageTarget::AllViaService, SentBy::Anyone};
    /// By seat.
    std::vector<bool> hit;
    std::string id;
    int32_t casterSeat = 0;
    bool showPopup = false;
    auto Fields() { return std::tie(hit, id, casterSeat, showPopup); }
};

struct UpdatePlayerActivatingPowerups {
    static constexpr MessageKind KIND{"UpdatePlayerActivatingPowerups", MessageTarget::All, SentBy::Anyone};
    int32_t seat = 0;
    std::string id;
    double startTime = 0;
    auto Fields() { return std::tie(seat, id, startTime); }
};

// Carries no start time: the seat and the id are all that a receiver gets to find the entry by.
struct RemovePlayerActivatingPowerup {
    static constexpr MessageKind KIND{"RemovePlayerActivatingPowerup", MessageTarget::All, SentBy::Anyone};
    int32_t seat = 0;
    std::string id;
    auto Fields() { return std::tie(seat, id); }
};

/// Takes the marker off a seat's panel.
struct RemoveSkillActivatingEffect {
    static constexpr MessageKind KIND{"RemoveSkillActivatingEffect", MessageTarget::AllViaService, SentBy::Anyone};
    int32_t seat = 0;
    std::string id;
    auto Fields() { return std::tie(seat, id); }
};

struct AddAbsorbScoreCasterIDRPC {
    static constexpr MessageKind KIND{"AddAbsorbScoreCasterIDRPC", MessageTarget::All, SentBy::Anyone};
    int32_t seat = 0;
    auto Fields() { return std::tie(seat); }
};

// One message covers several casters, who share a single score and position.
struct SendAbsorbScoreToClient {
    static constexpr MessageKind KIND{"SendAbsorbScoreToClient", MessageTarget::All, SentBy::Anyone};
    std::vector<int32_t> casters;
    int32_t score = 0;
    /// In the world.
    NetVector3 position;
    int32_t finderSeat = 0;
    auto Fields() { return std::tie(casters, score, position, finderSeat); }
};

}  // namespace glintrove::message
