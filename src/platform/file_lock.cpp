/*
 * Ties an advisory `flock` lock to the life of an open descriptor. `Wait` and `Try` both open the
 * file first and lock it afterwards; destroying the object closes the descriptor, which gives up
 * the lock.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace glintrove {
namespace {

int Operation(FileLock::Kind kind) {
    return kind == FileLock::Kind::Shared ? LOCK_SH : LOCK_EX;
}

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), "Cannot lock " + file.string());
}

}  // namespace

// Creates the file when it is missing. Close-on-exec keeps a program started later from inheriting
// the descriptor and with it the lock.
FileLock::FileLock(const std::filesystem::path& file)
    : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (descriptor < 0) Fail(file);
}

FileLock FileLock::Wait(const std::filesystem::path& file, Kind kind) {
    FileLock lock(file);
    while (flock(lock.descriptor, Operation(kind)) != 0) {
        // A signal may interrupt the wait; only then is the lock asked for again.
        if (errno != EINTR) Fail(file);
    }
    return lock;
}

std::optional<FileLock> FileLock::Try(const std::filesystem::path& file, Kind kind) {
    FileLock lock(file);
    if (flock(lock.descriptor, Operation(kind) | LOCK_NB) == 0) return lock;
    // Only a lock held elsewhere gives nothing; other errors throw.
    if (errno != EWOULDBLOCK) Fail(file);
    return std::nullopt;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // The lock held so far passes to `other` and is released when that is destroyed.
    std::swap(descriptor, other.descriptor);
    return *this;
}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace glintrove
