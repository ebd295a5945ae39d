/*
 * Starts downloads until the slots or the waiting files run out; each end frees a slot and calls
 * StartTask again. With 20 files and 15 slots, 15 start and the other 5 follow as slots come free.
 */
#include "server/dlc/batch_download_task.h"

#include <utility>

namespace glintrove {

BatchDownloadTask::BatchDownloadTask(std::deque<std::string> fileNames, int maxSyncRequest, Download download,
                                     Callback<bool> onEnded)
    : waiting(std::move(fileNames)),
      freeSlots(maxSyncRequest),
      download(std::move(download)),
      onWholeTaskEnded(std::move(onEnded)) {
    progress->totalTaskCount = static_cast<int>(waiting.size());
}

void BatchDownloadTask::StartTask() {
    while (freeSlots > 0 && !waiting.empty()) {
        const std::string fileName = std::move(waiting.front());
        waiting.pop_front();
        // Taken before the call, because a download may end at once and re-enter StartTask through
        // OnFileEnded.
        --freeSlots;
        download(fileName, [self = shared_from_this()](bool isSaved) { self->OnFileEnded(isSaved); });
    }
    // An empty list gets here with 0 + 0 == 0 and reports at once. The exchange takes the callback
    // out first, so an outer call that arrives after a nested end does not report again.
    if (progress->succeedTaskCount + progress->failedTaskCount == progress->totalTaskCount) {
        std::exchange(onWholeTaskEnded, {})(progress->failedTaskCount == 0);
    }
}

void BatchDownloadTask::OnFileEnded(bool isSaved) {
    ++(isSaved ? progress->succeedTaskCount : progress->failedTaskCount);
    ++freeSlots;
    StartTask();
}

}  // namespace glintrove
