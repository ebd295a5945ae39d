#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glintrove::backend {

/// What the game server asks of the room service, which runs in the same process. Any thread may call it.
class RoomWitness {
public:
    /// What a member of a room said about its own seat.
    struct Choice {
        std::string characterId;
        std::vector<std::string> powerUps;
        /// The room in which it was said, by an id that no other room of the service has had or will have.
        std::string roomId;
    };

    virtual ~RoomWitness() = default;

    /// A ticket by which the player proves the account to the room service: for one connection, soon after. The others
    /// in a room are shown `name` for the player.
    virtual std::string IssueTicket(const std::string& userId, const std::string& name) = 0;
    /// What `memberId` last said about its seat in a room of which `masterId` is the master, with both present in it.
    virtual std::optional<Choice> StatedChoice(const std::string& memberId, const std::string& masterId) const = 0;
    /// A match has seated the member by that statement, so the next match needs a new one.
    virtual void SpendChoice(const std::string& memberId, const std::string& masterId) = 0;
    /// Whether the player is the present master of that room: the one whose word settles the match played there.
    virtual bool IsMaster(const std::string& userId, const std::string& roomId) const = 0;
};

}  // namespace glintrove::backend
