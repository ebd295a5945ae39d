#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "backend/api/room_witness.h"

namespace glintrove::backend {

/// The real-time service in which versus matches meet. It serves on its own thread from construction to destruction.
class RoomService final : public RoomWitness {
public:
    /// A connection that has not said Hello by then is closed, so that silent peers cannot hold every place.
    static constexpr double HELLO_DEADLINE = 3;
    static constexpr size_t MAX_PEERS = 2048;
    /// The places that the peers of one address may hold: far more than a household behind one address needs, and a
    /// quarter of all.
    static constexpr size_t MAX_PEERS_PER_ADDRESS = 512;
    /// Below this many free places, each newcomer takes the place of a peer of the address that holds most places, so
    /// that whoever holds the places, a newcomer finds one.
    static constexpr size_t PLACES_KEPT_FREE = 32;

    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be bound.
    RoomService(const std::string& listenAddress, uint16_t port);
    ~RoomService() override;

    uint16_t Port() const;
    /// The most that has waited for one peer at once since the service started, in the service and in ENet.
    size_t MostWaitingForOnePeer() const;

    std::string IssueTicket(const std::string& userId, const std::string& name) override;
    std::optional<Choice> StatedChoice(const std::string& memberId, const std::string& masterId) const override;
    void SpendChoice(const std::string& memberId, const std::string& masterId) override;
    bool IsMaster(const std::string& userId, const std::string& roomId) const override;

private:
    class Server;

    std::unique_ptr<Server> server;
    std::jthread thread;
};

}  // namespace glintrove::backend
