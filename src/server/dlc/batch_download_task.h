#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/callback.h"

namespace glintrove {

struct TaskProgress {
    int totalTaskCount = 0;
    int succeedTaskCount = 0;
    int failedTaskCount = 0;
};

/// Works through a list of files with a bounded number of downloads in flight. It keeps itself alive until the last
/// has ended, and then reports once whether all succeeded.
class BatchDownloadTask : public std::enable_shared_from_this<BatchDownloadTask> {
public:
    /// Fetches and saves one file, and says whether that worked.
    using Download = std::function<void(const std::string& fileName, std::function<void(bool)> onEnded)>;

    BatchDownloadTask(std::deque<std::string> fileNames, int maxSyncRequest, Download download, Callback<bool> onEnded);

    void StartTask();
    std::shared_ptr<const TaskProgress> Progress() const { return progress; }

private:
    void OnFileEnded(bool isSaved);

    std::deque<std::string> waiting;
    int freeSlots;
    Download download;
    Callback<bool> onWholeTaskEnded;
    std::shared_ptr<TaskProgress> progress = std::make_shared<TaskProgress>();
};

}  // namespace glintrove
