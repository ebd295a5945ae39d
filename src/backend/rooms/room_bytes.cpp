/*
 * Estimates what each property and object of a room costs and keeps the sums by holder and for the
 * room. Apply tests a batch of new sizes against the limits before it writes any, and HandOver
 * moves a leaver's entries to another holder. The entries, byHolder and total have to change
 * together, as the limits are tested on the sums alone.
 */
#include "backend/rooms/room_bytes.h"

#include "platform/rooms/wire.h"

namespace glintrove::backend {
namespace {

/// What a node of a tree map adds beside its element: three links and a colour.
constexpr size_t MAP_NODE_BYTES = 32;

template <class T>
size_t HeapBytes(const T& /*plain*/) {
    return 0;
}

size_t HeapBytes(const std::string& text) {
    return text.size();
}

size_t HeapBytes(const std::vector<bool>& flags) {
    // Rounded up to whole bytes: 9 flags take 2.
    return (flags.size() + 7) / 8;
}

template <class T>
size_t HeapBytes(const std::vector<T>& list) {
    size_t bytes = list.size() * sizeof(T);
    for (const T& element : list) bytes += HeapBytes(element);
    return bytes;
}

template <class K, class V>
size_t HeapBytes(const std::map<K, V>& map) {
    size_t bytes = map.size() * (MAP_NODE_BYTES + sizeof(std::pair<const K, V>));
    for (const auto& [key, value] : map) bytes += HeapBytes(key) + HeapBytes(value);
    return bytes;
}

/// The value's own slot and what it holds on the heap.
size_t MemoryBytes(const NetValue& value) {
    return sizeof(NetValue) + std::visit([](const auto& content) { return HeapBytes(content); }, value);
}

size_t MemoryBytes(const NetValues& values) {
    size_t bytes = sizeof(NetValues);
    for (const NetValue& value : values) bytes += MemoryBytes(value);
    return bytes;
}

}  // namespace

size_t RoomBytes::Of(const std::string& key, const NetValue& value) {
    return MAP_NODE_BYTES + sizeof(std::string) + key.size() + std::max(MemoryBytes(value), EncodedSize(value));
}

size_t RoomBytes::Of(const NetObject& object) {
    return sizeof(NetObject) + object.templateName.size() +
           std::max(MemoryBytes(object.state), EncodedSize(object.state));
}

bool RoomBytes::Apply(const std::vector<Change>& changes) {
    std::map<int32_t, int64_t> growth;
    for (const Change& change : changes) {
        // An overwritten entry comes off its old holder: if member 3 replaces 100 bytes of member
        // 2 with 150, the growth is -100 for 2 and 150 for 3, so 50 for those present. An entry
        // named twice would come off twice.
        if (const auto held = entries.find(change.entry); held != entries.end()) {
            growth[held->second.holder] -= static_cast<int64_t>(held->second.bytes);
        }
        growth[change.holder] += static_cast<int64_t>(change.bytes);
    }
    int64_t presentGrowth = 0;
    for (const auto& [holder, bytes] : growth) {
        // Bytes taken over from members who left are thus pure growth for those present.
        if (holder == FORMER_MEMBERS) continue;
        presentGrowth += bytes;
        // Only growth is tested, so a member whom HandOver took past the limit can still shrink
        // its entries.
        if (bytes > 0 && byHolder[holder] + static_cast<size_t>(bytes) > MEMBER_LIMIT) return false;
    }
    const size_t present = total - byHolder[FORMER_MEMBERS];
    if (presentGrowth > 0 && present + static_cast<size_t>(presentGrowth) > PRESENT_LIMIT) return false;
    for (const Change& change : changes) Put(change.entry, {change.holder, change.bytes});
    return true;
}

void RoomBytes::RemoveAll(const std::string& prefix) {
    // Names are sorted, so those with the prefix stand in one run from here.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);) {
        byHolder[entry->second.holder] -= entry->second.bytes;
        total -= entry->second.bytes;
        entry = entries.erase(entry);
    }
}

// The two must differ, since the holder's sum is erased at the end. A present heir takes
// everything, even past its limit.
std::vector<std::string> RoomBytes::HandOver(int32_t holder, int32_t heir) {
    std::vector<std::string> left;
    for (auto entry = entries.begin(); entry != entries.end();) {
        Held& held = entry->second;
        if (held.holder != holder) {
            ++entry;
            continue;
        }
        byHolder[holder] -= held.bytes;
        // A later, smaller entry may still fit: with 30 KiB held, one of 4 KiB goes and a
        // following one of 1 KiB stays.
        if (heir == FORMER_MEMBERS && byHolder[heir] + held.bytes > FORMER_MEMBERS_LIMIT) {
            total -= held.bytes;
            left.push_back(entry->first);
            entry = entries.erase(entry);
            continue;
        }
        byHolder[heir] += held.bytes;
        held.holder = heir;
        ++entry;
    }
    byHolder.erase(holder);
    return left;
}

void RoomBytes::Put(const std::string& entry, Held held) {
    if (const auto old = entries.find(entry); old != entries.end()) {
        byHolder[old->second.holder] -= old->second.bytes;
        total -= old->second.bytes;
        entries.erase(old);
    }
    // The old size is already off the sums here, which makes a size of 0 a removal.
    if (held.bytes == 0) return;
    byHolder[held.holder] += held.bytes;
    total += held.bytes;
    entries.emplace(entry, held);
}

}  // namespace glintrove::backend
