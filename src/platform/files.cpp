/*
 * Reads and replaces whole files through POSIX descriptors, and tests names for use in paths. A
 * failed system call comes back as an empty optional or false. The two name checks share one rule:
 * a relative path passes when each of its pieces passes as a file name.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace glintrove {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the view shrinks by what went out; after an
        // interrupting signal the same bytes are tried again.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;

    std::string bytes;
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = read(descriptor, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) bytes.append(block, count);
    }
    close(descriptor);
    // Zero means the end was reached; after a read error the bytes gathered so far are dropped.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    // The draft is created readable by its owner alone, so the mode is set before the rename gives
    // it the final name.
    const bool isWritten = descriptor >= 0 && fchmod(descriptor, access == FileAccess::OwnerOnly ? 0600 : 0644) == 0 &&
                           WriteAll(descriptor, bytes) && rename(draft.c_str(), file.c_str()) == 0;
    // Logged before the clean-up below, whose calls may change errno.
    if (!isWritten) Log::Warn("Cannot write {}: {}", file.string(), std::strerror(errno));
    if (descriptor >= 0) {
        close(descriptor);
        if (!isWritten) unlink(draft.c_str());
    }
    return isWritten;
}

bool IsPlainFileName(std::string_view name) {
    // Taken as unsigned, so that the bytes of UTF-8 letters don't count as negative and fall below
    // the space.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool IsPlainRelativePath(std::string_view path) {
    // "a/b" checks "a" here and "b" after the loop; "/a", "a//b" and "a/" fail on an empty piece.
    for (size_t slash = 0; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
        if (!IsPlainFileName(path.substr(0, slash))) return false;
    }
    return IsPlainFileName(path);
}

}  // namespace glintrove
