/*
 * Keeps entries in a list ordered by last use and finds them through a hash map of list iterators.
 * TryGetValue moves what it finds to the front, and SetValue and operator[] go through it, so they
 * count as uses too. Add evicts from the back when full: with room for two, adding a and b,
 * reading a and adding c drops b. The list and the map must hold the same keys at all times.
 */
#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace glintrove {

/// A map of bounded size that forgets the key used longest ago. Reading or writing a key uses it.
template <class Key, class Value>
class LRUCache {
public:
    static constexpr int DEFAULT_CAPACITY = 50000;

    explicit LRUCache(int maxCount = DEFAULT_CAPACITY) : capacity(static_cast<size_t>(maxCount)) {
        if (maxCount <= 0) throw std::out_of_range("capacity cannot be less or equal than zero.");
    }
    // A copied map would hold iterators into the other cache's list.
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("An element with the same key already exists.");
        if (positions.size() >= capacity) {
            // The map entry goes first, because its key is read from the list entry that is
            // removed next.
            positions.erase(entries.back().first);
            entries.pop_back();
        }
        entries.emplace_front(key, std::move(value));
        positions.emplace(key, entries.begin());
    }

    void SetValue(const Key& key, Value value) {
        Value* held = TryGetValue(key);
        if (!held) throw std::invalid_argument("The key trying to access is not exists.");
        *held = std::move(value);
    }

    void AddOrUpdate(const Key& key, Value value) {
        if (ContainsKey(key)) {
            SetValue(key, std::move(value));
        } else {
            Add(key, std::move(value));
        }
    }

    /// Null for a missing key.
    Value* TryGetValue(const Key& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return nullptr;
        // Splicing relinks the node without copying it, so the iterator in the map and pointers to
        // the value stay valid.
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }

    const Value& operator[](const Key& key) {
        const Value* held = TryGetValue(key);
        // Unlike the operator of std::unordered_map, this inserts nothing for a missing key.
        if (!held) throw std::out_of_range("key not found.");
        return *held;
    }

    /// Does not count as a use.
    bool ContainsKey(const Key& key) const { return positions.contains(key); }

    void Clear() {
        positions.clear();
        entries.clear();
    }

private:
    using Entries = std::list<std::pair<Key, Value>>;

    size_t capacity;
    /// The most recently used first.
    Entries entries;
    std::unordered_map<Key, typename Entries::iterator> positions;
};

}  // namespace glintrove
