#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/completion_queue.h"

namespace glintrove {

struct ShareRequest {
    std::string caption;
    std::string message;
    /// PNG bytes; empty for a share without a picture.
    std::string picture;
    /// Only apps whose package name holds this text are offered.
    std::string packageFilter;
};

/// Hands a picture or a link to another app. The result arrives in a later `Poll`.
class ShareSheet {
public:
    using Completion = std::function<void(bool isShared, const std::string& package)>;

    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request, Completion onComplete) = 0;
    virtual void Poll() = 0;
};

/// The desktop's stand-in: it saves what is shared in a folder and logs where.
class FolderShareSheet : public ShareSheet {
public:
    explicit FolderShareSheet(std::filesystem::path directory) : folder(std::move(directory)) {}

    void Share(const ShareRequest& request, Completion onComplete) override;
    void Poll() override { completions.Deliver(); }

private:
    std::filesystem::path folder;
    CompletionQueue completions;
};

}  // namespace glintrove
