#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

namespace glintrove::backend {

class RequestBody;

/// The allowance that request bodies share, counted to the address that each came from. When a body would take it
/// past its bound, the address that holds most gives way, if it holds more than the body's own and more than an even
/// share among the addresses present: its body that holds most is let go and its connection ended, as many as it
/// takes. A body in use by its call is passed over, and one of an address within an even share is never touched for
/// another's. So whoever fills the allowance, a body of another address finds room, an address pays for all that its
/// bodies hold, and what is counted is always what is held. Each step costs the same however many bodies are held.
class BodyAllowance {
public:
    explicit BodyAllowance(size_t bytes) : bytes(bytes) {}
    BodyAllowance(const BodyAllowance&) = delete;
    BodyAllowance& operator=(const BodyAllowance&) = delete;

    /// Whether `body` may hold `bytes` of the allowance in all, after making room for them; never once it has given
    /// way. A body that holds more already keeps it.
    bool Hold(RequestBody& body, size_t bytes);
    /// `body` holds none of the allowance any more.
    void Release(RequestBody& body);

    size_t Held() const;

private:
    /// The bodies of one address, the one that holds most last.
    struct Address {
        size_t held = 0;
        std::set<std::pair<size_t, RequestBody*>> bodies;
    };
    /// How much an address holds, then the address: the greatest gives way first.
    using Rank = std::pair<size_t, uint32_t>;

    /// Lets bodies of other addresses go until `needed` more fits, as far as the rule allows.
    void MakeRoom(uint32_t newcomer, size_t needed);
    /// Lets go the body that holds most of the address, of those not in use: whether one was.
    bool GiveWay(Address& address);
    /// Counts `body` as holding `taken`.
    void Count(RequestBody& body, size_t taken);

    const size_t bytes;
    mutable std::mutex mutex;
    std::unordered_map<uint32_t, Address> addresses;
    std::set<Rank> ranked;
    size_t held = 0;
};

}  // namespace glintrove::backend
