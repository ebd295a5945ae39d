#include "backend/api/call_lanes.h"

namespace glintrove::backend {

CallLanes::CallLanes(unsigned readers) {
    threads.emplace_back([this](const std::stop_token& stop) { Run(writes, stop); });
    for (unsigned index = 0; index < readers; ++index)
        threads.emplace_back([this](const std::stop_token& stop) { Run(reads, stop); });
}

CallLanes::~CallLanes() {
    Stop();
}

bool CallLanes::Post(bool isRead, std::function<void()> call) {
    Lane& lane = isRead ? reads : writes;
    {
        const std::lock_guard lock(mutex);
        if (isStopping) return false;
        lane.queued.push_back(std::move(call));
    }
    lane.posted.notify_one();
    return true;
}

void CallLanes::Stop() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
}

void CallLanes::Run(Lane& lane, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (true) {
        lane.posted.wait(lock, stop, [&] { return !lane.queued.empty(); });
        if (lane.queued.empty()) return;
        std::function<void()> call = std::move(lane.queued.front());
        lane.queued.pop_front();
        lock.unlock();
        call();
        lock.lock();
    }
}

}  // namespace glintrove::backend
