#include "backend/rooms/room_bytes.h"

namespace glintrove::backend {

bool RoomBytes::Apply(const std::vector<Change>& changes) {
    std::map<int32_t, int64_t> growth;
    int64_t roomGrowth = 0;
    for (const Change& change : changes) {
        if (const auto held = entries.find(change.entry); held != entries.end()) {
            growth[held->second.holder] -= static_cast<int64_t>(held->second.bytes);
            roomGrowth -= static_cast<int64_t>(held->second.bytes);
        }
        growth[change.holder] += static_cast<int64_t>(change.bytes);
        roomGrowth += static_cast<int64_t>(change.bytes);
    }
    if (roomGrowth > 0 && total + static_cast<size_t>(roomGrowth) > ROOM_LIMIT) return false;
    for (const auto& [holder, bytes] : growth) {
        if (bytes > 0 && byHolder[holder] + static_cast<size_t>(bytes) > MEMBER_LIMIT) return false;
    }
    for (const Change& change : changes) Put(change.entry, {change.holder, change.bytes});
    return true;
}

void RoomBytes::RemoveAll(const std::string& prefix) {
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);) {
        byHolder[entry->second.holder] -= entry->second.bytes;
        total -= entry->second.bytes;
        entry = entries.erase(entry);
    }
}

void RoomBytes::Put(const std::string& entry, Held held) {
    if (const auto old = entries.find(entry); old != entries.end()) {
        byHolder[old->second.holder] -= old->second.bytes;
        total -= old->second.bytes;
        entries.erase(old);
    }
    if (held.bytes == 0) return;
    byHolder[held.holder] += held.bytes;
    total += held.bytes;
    entries.emplace(entry, held);
}

}  // namespace glintrove::backend
