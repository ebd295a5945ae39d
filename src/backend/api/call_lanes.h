#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/api/turn_order.h"

namespace glintrove::backend {

/// Runs calls on threads of their own, away from the threads that serve the connections: calls that only read on a
/// few, side by side, so that a read never waits behind a write, the addresses that have reads waiting taking turns;
/// and calls that write on one, in batches that share a transaction. Each caller's writes wait on their own, and
/// callers take turns, so that one caller's many writes hold another's back by about one call, not by all of them: the
/// addresses that have writes waiting take turns, and within an address its callers, so that many accounts used from
/// one address count as that address. A caller whose first write comes takes its turn in the round under way.
class CallLanes {
public:
    enum class Outcome {
        Done,
        /// A write whose batch could not be stored.
        Undone,
        /// A call that never ran, since the lanes were stopping.
        Refused,
    };

    struct Task {
        /// Runs the call; a write inside its batch's transaction.
        std::function<void()> run;
        /// Hands the outcome over: after the run, and for a write once its batch has been stored.
        std::function<void(Outcome)> finish;
        /// The length of the body that the run parses.
        size_t bodyBytes = 0;
    };

    /// Whom a write is counted to: an account, or 0 for calls that prove none, from an IPv4 address.
    struct Caller {
        uint32_t address = 0;
        int64_t accountId = 0;
    };

    /// Opens the transaction of a batch of writes (whether it could), says whether it holds still after a write, and
    /// stores it (whether it could). A transaction that the store ends by itself ends its batch there: the writes run
    /// in it are undone, and the rest run in a batch of their own.
    struct Batch {
        std::function<bool()> begin;
        std::function<bool()> holds;
        std::function<bool()> commit;
    };

    /// What one caller may have waiting: a game has a few at most. Each of its connections brings one call at a time,
    /// so a caller that holds no more connections than one address may is never turned away, but waits its turn: a
    /// refusal would have it send the call again at once, and its calls would cost the connections' threads over and
    /// over instead of once.
    static constexpr size_t MAX_WAITING = 192;
    /// Writes stored together at most, which bounds how long a write that has just come waits for the batch in hand;
    /// and the bodies that a batch parses as its writes run, past which it takes no more, so that a batch of long
    /// bodies holds that write back by about one of them.
    static constexpr size_t MAX_BATCH = 8;
    static constexpr size_t MAX_BATCH_BODY_BYTES = 64 * 1024;

    CallLanes(unsigned readers, Batch batch);
    /// Stops.
    ~CallLanes();
    CallLanes(const CallLanes&) = delete;
    CallLanes& operator=(const CallLanes&) = delete;

    /// Queues a call that only reads, from an IPv4 address, unless the lanes are stopping: whether it did. Any thread
    /// may post, a running task too.
    bool PostRead(uint32_t address, Task task);
    /// Queues a write, unless the lanes are stopping or its caller has as many waiting as it may: whether it did.
    bool PostWrite(const Caller& caller, Task task);
    /// Finishes the calls in hand, refuses those still waiting, and takes no more.
    void Stop();

private:
    /// The callers of one address that have writes waiting, in the order of their turns, and their writes.
    struct Address {
        TurnOrder<int64_t> turns;
        std::map<int64_t, std::deque<Task>> waiting;
    };

    Task NextRead();
    Task NextWrite();
    /// Runs tasks from `first` on in one batch, as far as its transaction holds: where the next batch begins.
    size_t RunBatch(std::vector<Task>& tasks, size_t first);
    void RunReads(const std::stop_token& stop);
    void RunWrites(const std::stop_token& stop);

    const Batch batch;
    std::mutex mutex;
    bool isStopping = false;
    std::map<uint32_t, std::deque<Task>> reads;
    TurnOrder<uint32_t> readTurns;
    std::condition_variable_any readPosted;
    std::map<uint32_t, Address> addresses;
    TurnOrder<uint32_t> addressTurns;
    std::condition_variable_any writePosted;
    std::vector<std::jthread> threads;
};

}  // namespace glintrove::backend
