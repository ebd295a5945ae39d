/*
 * Serves pieces of a regular file and works out which piece a Range header asks for. `Open` yields
 * an object that owns its descriptor and remembers the size found then. `AskedRange::Read` turns a
 * header and a size into an offset and a length that lie within that size.
 */
#include "backend/api/bundle_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>

namespace glintrove::backend {
namespace {

// Digits only: a sign, a stray character, an empty text or an overflow gives nothing.
std::optional<uint64_t> Number(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<BundleFile> BundleFile::Open(const std::filesystem::path& file) {
    // Without following a link, and without waiting on a pipe's writer.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    // Asked of the descriptor, not the path, so the answer is about the very file that was opened.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    return BundleFile(descriptor, static_cast<uint64_t>(status.st_size));
}

// The source is left with -1, so only one destructor closes the descriptor.
BundleFile::BundleFile(BundleFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), size(other.size) {}

BundleFile::~BundleFile() {
    if (descriptor >= 0) close(descriptor);
}

ssize_t BundleFile::Read(uint64_t offset, char* bytes, size_t count) const {
    return pread(descriptor, bytes, count, static_cast<off_t>(offset));
}

AskedRange AskedRange::Read(std::string_view header, uint64_t size) {
    constexpr std::string_view UNIT = "bytes=";
    if (!header.starts_with(UNIT)) return {};
    header.remove_prefix(UNIT.size());
    const size_t dash = header.find('-');
    if (dash == std::string_view::npos || header.find(',') != std::string_view::npos) return {};
    const std::optional<uint64_t> first = Number(header.substr(0, dash));
    const std::optional<uint64_t> last = Number(header.substr(dash + 1));
    if (!first) {
        // The last bytes of the file.
        if (!last) return {};
        if (*last == 0 || size == 0) return {Kind::Beyond};
        const uint64_t length = std::min(*last, size);
        return {Kind::Part, size - length, length};
    }
    // `bytes=5-` runs to the end of the file, while `bytes=5-x` is ignored.
    if (!last && dash + 1 != header.size()) return {};
    if (last && *last < *first) return {};
    // An empty file always stops here, so `size - 1` below cannot wrap.
    if (*first >= size) return {Kind::Beyond};
    // Both ends are inclusive: of 1000 bytes, `bytes=900-2000` gives 900 and min(2000, 999) - 900
    // + 1 = 100.
    return {Kind::Part, *first, std::min(last.value_or(size - 1), size - 1) - *first + 1};
}

}  // namespace glintrove::backend
