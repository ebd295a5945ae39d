#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace glintrove::backend {

/// The bytes of properties and objects that a room keeps for later joiners, and which member put each of them there.
/// A joiner gets them in one packet. The matches of the tests keep 10 kB at most.
class RoomBytes {
public:
    static constexpr size_t ROOM_LIMIT = size_t{192} << 10;
    static constexpr size_t MEMBER_LIMIT = size_t{128} << 10;

    /// An entry's new size, and the member who holds it from now on. A size of 0 removes the entry.
    struct Change {
        std::string entry;
        int32_t holder = 0;
        size_t bytes = 0;
    };

    /// All or nothing, for changes of distinct entries: false, with nothing changed, when they take a member who grows,
    /// or a growing room, past the limit.
    bool Apply(const std::vector<Change>& changes);
    /// Removes every entry whose name starts with `prefix`.
    void RemoveAll(const std::string& prefix);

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
