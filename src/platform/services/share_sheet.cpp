#include "platform/services/share_sheet.h"

#include "platform/digest.h"
#include "platform/files.h"
#include "platform/log.h"

namespace glintrove {

void FolderShareSheet::Share(const ShareRequest& request, Completion onComplete) {
    constexpr size_t NAME_BYTES = 4;
    const bool hasPicture = !request.picture.empty();
    const auto file = folder / fmt::format("share-{}.{}", RandomHex(NAME_BYTES), hasPicture ? "png" : "txt");
    const bool isSaved =
        WriteFile(file, hasPicture ? request.picture : request.caption + "\n" + request.message + "\n");
    if (isSaved) Log::Info("Saved \"{}\" for sharing as {}", request.caption, file.string());

    completions.Post([onComplete = std::move(onComplete), isSaved, package = request.packageFilter] {
        onComplete(isSaved, package);
    });
}

}  // namespace glintrove
