#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/rooms/room_state.h"

namespace glintrove::backend {

/// The bytes of properties and objects that a room keeps for later joiners, and which member put each of them there.
/// An entry counts what it holds in memory, or what it takes in a packet if that is more, since a joiner gets them all
/// in one packet. Members who left hold their entries together, apart from those who stay, and within a smaller limit.
/// A member holds twice what the game's master holds at the end of a match at the game's own limits, a log of 1,000
/// events among it, so that no write of the game is refused.
class RoomBytes {
public:
    static constexpr size_t ROOM_LIMIT = size_t{512} << 10;
    static constexpr size_t MEMBER_LIMIT = size_t{384} << 10;
    static constexpr size_t FORMER_MEMBERS_LIMIT = size_t{32} << 10;
    /// Whatever those who left hold, those present together hold this much.
    static constexpr size_t PRESENT_LIMIT = ROOM_LIMIT - FORMER_MEMBERS_LIMIT;
    /// The holder of what members who left put there.
    static constexpr int32_t FORMER_MEMBERS = 0;
    /// The most that a joiner gets in its one packet, the whole room: beyond what the service takes in one.
    static constexpr size_t JOINER_PACKET_LIMIT = size_t{1} << 20;

    /// What a property or an object counts.
    static size_t Of(const std::string& key, const NetValue& value);
    static size_t Of(const NetObject& object);

    /// An entry's new size, and the member who holds it from now on. A size of 0 removes the entry.
    struct Change {
        std::string entry;
        int32_t holder = 0;
        size_t bytes = 0;
    };

    /// All or nothing, for changes of distinct entries: false, with nothing changed, when they take a member who grows,
    /// or the present members together, past the limit.
    bool Apply(const std::vector<Change>& changes);
    /// Removes every entry whose name starts with `prefix`.
    void RemoveAll(const std::string& prefix);
    /// Gives what `holder` holds to `heir`. The members who left take in, in the order of the entries' names, only
    /// what fits within their limit; the names of the entries that did not fit are returned, and those entries removed.
    std::vector<std::string> HandOver(int32_t holder, int32_t heir);

    size_t Total() const { return total; }

private:
    struct Held {
        int32_t holder = 0;
        size_t bytes = 0;
    };

    void Put(const std::string& entry, Held held);

    std::map<std::string, Held, std::less<>> entries;
    std::map<int32_t, size_t> byHolder;
    size_t total = 0;
};

}  // namespace glintrove::backend
