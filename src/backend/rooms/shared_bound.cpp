/*
 * Picks who gives way when peers together hold more than the bound: holdings are totalled by
 * address, and the largest address loses its largest peer until the rest fits.
 */
#include "backend/rooms/shared_bound.h"

#include <algorithm>
#include <map>

namespace glintrove::backend {

std::vector<size_t> GiveWay(const std::vector<Holding>& holdings, size_t bound, size_t addresses) {
    size_t total = 0;
    for (const Holding& holding : holdings) total += holding.bytes;
    if (total <= bound) return {};

    struct Address {
        size_t bytes = 0;
        /// Its peers, those that hold most last.
        std::vector<size_t> peers;
    };
    std::map<uint32_t, Address> byAddress;
    for (size_t index = 0; index < holdings.size(); ++index) {
        Address& address = byAddress[holdings[index].address];
        address.bytes += holdings[index].bytes;
        address.peers.push_back(index);
    }
    for (auto& [key, address] : byAddress) {
        // Sorting downwards and then reversing leaves the earlier of equals last, where pop_back
        // takes it; an upward stable sort would leave the later one there.
        std::ranges::stable_sort(address.peers, std::greater{}, [&](size_t index) { return holdings[index].bytes; });
        std::ranges::reverse(address.peers);
    }

    // With a bound of 100 and two addresses holding 40 + 30 and 45, the share is 50, and dropping
    // the 40 leaves 75.
    const size_t share = bound / std::max(addresses, byAddress.size());
    std::vector<size_t> givingWay;
    while (total > bound) {
        const auto most = std::ranges::max_element(byAddress, {}, [](const auto& entry) { return entry.second.bytes; });
        Address& address = most->second;
        if (address.bytes <= share || address.peers.empty()) break;
        const size_t peer = address.peers.back();
        address.peers.pop_back();
        address.bytes -= holdings[peer].bytes;
        total -= holdings[peer].bytes;
        givingWay.push_back(peer);
    }
    return givingWay;
}

}  // namespace glintrove::backend
