/*
 * Queues calls and runs them on threads, reads side by side and writes on a single thread in
 * batches. Posting files a task under its address, and a write also under its account, so that
 * `NextRead` and `NextWrite` can take turns among those waiting. `RunBatch` runs writes between a
 * begin and a commit, and tells each its outcome only afterwards. `Stop` refuses what still waits
 * and joins the threads.
 */
#include "backend/api/call_lanes.h"

namespace glintrove::backend {

CallLanes::CallLanes(unsigned readers, Batch batch) : batch(std::move(batch)) {
    // The only thread that touches `batch`, which therefore needs no lock.
    threads.emplace_back([this](const std::stop_token& stop) { RunWrites(stop); });
    for (unsigned index = 0; index < readers; ++index)
        threads.emplace_back([this](const std::stop_token& stop) { RunReads(stop); });
}

CallLanes::~CallLanes() {
    Stop();
}

bool CallLanes::PostRead(uint32_t address, Task task) {
    {
        const std::lock_guard lock(mutex);
        // A task turned away is not finished here either: the result is the only notice of it.
        if (isStopping) return false;
        std::deque<Task>& waiting = reads[address];
        if (waiting.empty()) readTurns.Add(address);
        waiting.push_back(std::move(task));
    }
    readPosted.notify_one();
    return true;
}

bool CallLanes::PostWrite(const Caller& caller, Task task) {
    {
        const std::lock_guard lock(mutex);
        if (isStopping) return false;
        Address& address = addresses[caller.address];
        std::deque<Task>& waiting = address.waiting[caller.accountId];
        if (waiting.size() >= MAX_WAITING) return false;
        if (waiting.empty()) {
            // Must be asked before the account is added: afterwards the turns are never empty, and
            // the address would not get in line.
            if (address.turns.IsEmpty()) addressTurns.Add(caller.address);
            address.turns.Add(caller.accountId);
        }
        waiting.push_back(std::move(task));
    }
    writePosted.notify_one();
    return true;
}

void CallLanes::Stop() {
    std::vector<Task> refused;
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, so nothing can be posted once the queues are drained. Empty queues
        // also let the threads leave their loops.
        isStopping = true;
        while (!readTurns.IsEmpty()) refused.push_back(NextRead());
        while (!addressTurns.IsEmpty()) refused.push_back(NextWrite());
    }
    for (Task& task : refused) task.finish(Outcome::Refused);
    for (std::jthread& thread : threads) thread.request_stop();
    // Joins each thread after the tasks it has already taken, so a task must not call `Stop`. A
    // second call finds nothing left to do.
    threads.clear();
}

CallLanes::Task CallLanes::NextRead() {
    const uint32_t from = readTurns.Front();
    std::deque<Task>& waiting = reads.at(from);
    Task task = std::move(waiting.front());
    waiting.pop_front();
    // Told after the pop, so that an address with nothing left drops out of the turns.
    readTurns.Served(!waiting.empty());
    if (waiting.empty()) reads.erase(from);
    return task;
}

CallLanes::Task CallLanes::NextWrite() {
    const uint32_t from = addressTurns.Front();
    Address& address = addresses.at(from);
    const int64_t accountId = address.turns.Front();
    std::deque<Task>& waiting = address.waiting.at(accountId);
    Task task = std::move(waiting.front());
    waiting.pop_front();
    address.turns.Served(!waiting.empty());
    if (waiting.empty()) address.waiting.erase(accountId);
    addressTurns.Served(!address.turns.IsEmpty());
    if (address.turns.IsEmpty()) addresses.erase(from);
    return task;
}

size_t CallLanes::RunBatch(std::vector<Task>& tasks, size_t first) {
    if (!batch.begin()) {
        for (size_t index = first; index < tasks.size(); ++index) tasks[index].finish(Outcome::Undone);
        return tasks.size();
    }
    size_t end = first;
    bool holds = true;
    while (end < tasks.size() && holds) {
        tasks[end++].run();
        holds = batch.holds();
    }
    // The commit is called even when the batch no longer holds. If the third of five tasks breaks
    // it, the first three are undone and 3 is returned, so the other two start a new batch.
    const bool isStored = batch.commit() && holds;
    for (size_t index = first; index < end; ++index) tasks[index].finish(isStored ? Outcome::Done : Outcome::Undone);
    return end;
}

void CallLanes::RunReads(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (readPosted.wait(lock, stop, [&] { return !readTurns.IsEmpty(); })) {
        Task task = NextRead();
        lock.unlock();
        task.run();
        task.finish(Outcome::Done);
        lock.lock();
    }
}

void CallLanes::RunWrites(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    std::vector<Task> tasks;
    while (writePosted.wait(lock, stop, [&] { return !addressTurns.IsEmpty(); })) {
        // The sum is tested before a task is taken, so the last may pass the limit: with a limit
        // of 10, two bodies of 6 go together. A body above the limit still gets its turn.
        for (size_t bodyBytes = 0;
             tasks.size() < MAX_BATCH && bodyBytes < MAX_BATCH_BODY_BYTES && !addressTurns.IsEmpty();
             bodyBytes += tasks.back().bodyBytes)
            tasks.push_back(NextWrite());
        lock.unlock();
        for (size_t first = 0; first < tasks.size();) first = RunBatch(tasks, first);
        // Tasks left here would be run again with the next batch.
        tasks.clear();
        lock.lock();
    }
}

}  // namespace glintrove::backend
