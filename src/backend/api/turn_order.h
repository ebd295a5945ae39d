#pragma once

#include <cstddef>
#include <deque>
#include <set>

namespace glintrove::backend {

/// Whose turn it is, among those that have something waiting. They take one turn a round each, in the order in which
/// they began to wait. One that begins to wait takes its turn in the round under way, after those that have still to
/// take theirs, unless it had its turn in this round already: then it waits for the next, as it would have had it kept
/// waiting. So a newcomer waits for about half a round of the others, and leaving and coming back gains nothing.
template <class Key>
class TurnOrder {
public:
    bool IsEmpty() const { return order.empty(); }
    /// Whose turn it is; only while some wait.
    const Key& Front() const { return order.front(); }

    /// `key` has begun to wait.
    void Add(const Key& key) {
        if (servedAndGone.erase(key) > 0) return order.push_back(key);
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(unserved), key);
        ++unserved;
    }

    /// The front had its turn, and waits for another or has nothing more waiting.
    void Served(bool waitsStill) {
        if (unserved == 0) {
            // A new round: everyone that waits has it to come.
            unserved = order.size();
            servedAndGone.clear();
        }
        --unserved;
        const Key key = order.front();
        order.pop_front();
        if (waitsStill) {
            order.push_back(key);
        } else {
            servedAndGone.insert(key);
        }
    }

private:
    /// Those that have their turn to come in this round, then those that had it.
    std::deque<Key> order;
    size_t unserved = 0;
    /// Those that had their turn in this round and have nothing waiting.
    std::set<Key> servedAndGone;
};

}  // namespace glintrove::backend
