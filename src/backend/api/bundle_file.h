#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace glintrove::backend {

/// A bundle open for reading, in pieces, so that serving it holds no copy of it.
class BundleFile {
public:
    /// Nothing when `file` is missing or is not a plain file: a link, a folder or a device is never opened.
    static std::optional<BundleFile> Open(const std::filesystem::path& file);

    BundleFile(BundleFile&& other) noexcept;
    BundleFile& operator=(BundleFile&&) = delete;
    ~BundleFile();

    uint64_t Size() const { return size; }

    /// Up to `count` bytes from `offset`: 0 past the end, -1 when reading failed.
    ssize_t Read(uint64_t offset, char* bytes, size_t count) const;

private:
    BundleFile(int descriptor, uint64_t size) : descriptor(descriptor), size(size) {}

    int descriptor = -1;
    uint64_t size = 0;
};

/// The part of a file that a Range header asks for.
struct AskedRange {
    enum class Kind {
        /// No range, or several, or none that could be read: a server may ignore the header. Several ranges are never
        /// answered, since they could ask for the whole file any number of times in one short request.
        Whole,
        Part,
        /// The one range lies beyond the end of the file.
        Beyond,
    };

    Kind kind = Kind::Whole;
    uint64_t first = 0;
    uint64_t length = 0;

    /// A range that reaches past the end is cut to it.
    static AskedRange Read(std::string_view header, uint64_t size);
};

}  // namespace glintrove::backend
