/*
 * Packs named byte strings into a zip archive in memory and takes zip and 7z archives apart again,
 * all through libarchive. Packing streams each entry through Append into one growing string and
 * throws when libarchive refuses a step. Both unpackers share Unpack and differ only in the format
 * they switch on. Unpacking reports failure by an empty optional instead of an exception.
 */
#include "platform/zip.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace glintrove {
namespace {

constexpr int FILE_MODE = 0644;
constexpr size_t READ_BLOCK = 1 << 16;

// The write callback of libarchive. Returning the full size says that the whole block was taken; a
// smaller count would mean that the rest is still to be written.
la_ssize_t Append(archive*, void* target, const void* bytes, size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

// Reads the entry whose header was read last. A count of 0 ends the loop and a negative one is an
// error, so an empty file gives an empty string and not nullopt.
std::optional<std::string> ReadEntry(archive* reader) {
    std::string bytes;
    std::array<char, READ_BLOCK> block;
    while (const la_ssize_t count = archive_read_data(reader, block.data(), block.size())) {
        if (count < 0) return std::nullopt;
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

// All or nothing: one bad entry discards those already read. The reader works directly on the
// memory behind `bytes`, which must stay alive during the call.
std::optional<std::vector<ZipEntry>> Unpack(std::string_view bytes, int (*supportFormat)(archive*)) {
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    supportFormat(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) return std::nullopt;

    std::vector<ZipEntry> entries;
    while (true) {
        archive_entry* header = nullptr;
        const int status = archive_read_next_header(reader.get(), &header);
        if (status == ARCHIVE_EOF) return entries;
        // Even a mere warning from libarchive (ARCHIVE_WARN) counts as failure here.
        if (status != ARCHIVE_OK) return std::nullopt;
        // Folders and links are passed over. The next header call skips whatever data they have.
        if (archive_entry_filetype(header) != AE_IFREG) continue;
        // The name belongs to the header, which the next round reuses, so push_back copies it. It
        // can be null when libarchive cannot convert it.
        const char* name = archive_entry_pathname(header);
        std::optional<std::string> content = ReadEntry(reader.get());
        if (!name || !content) return std::nullopt;
        entries.push_back({name, std::move(*content)});
    }
}

}  // namespace

std::string PackZip(const std::vector<ZipEntry>& entries) {
    std::string packed;
    // Declared after `packed`, so it is destroyed first: when a step throws, freeing the writer
    // may still call Append, and the string must exist then.
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw std::runtime_error("cannot write a zip archive");
    };
    archive_write_set_format_zip(writer.get());
    archive_write_zip_set_compression_store(writer.get());
    // Zero turns off blocking, so the output is not gathered into blocks of a fixed size.
    archive_write_set_bytes_per_block(writer.get(), 0);
    require(archive_write_open(writer.get(), &packed, nullptr, Append, nullptr) == ARCHIVE_OK);
    for (const ZipEntry& entry : entries) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> header(archive_entry_new(),
                                                                                   archive_entry_free);
        archive_entry_set_pathname(header.get(), entry.name.c_str());
        archive_entry_set_size(header.get(), static_cast<la_int64_t>(entry.bytes.size()));
        archive_entry_set_mode(header.get(), AE_IFREG | FILE_MODE);
        require(archive_write_header(writer.get(), header.get()) == ARCHIVE_OK);
        // The result is the number of bytes written, so 0 is right for an empty entry and only a
        // negative value is an error.
        require(archive_write_data(writer.get(), entry.bytes.data(), entry.bytes.size()) >= 0);
    }
    // Closing writes the zip's central directory, so `packed` is complete only after this.
    require(archive_write_close(writer.get()) == ARCHIVE_OK);
    return packed;
}

std::optional<std::vector<ZipEntry>> UnpackZip(std::string_view bytes) {
    // This reader goes by the central directory at the end of the archive, which needs seeking; an
    // archive in memory allows that.
    return Unpack(bytes, archive_read_support_format_zip_seekable);
}

std::optional<std::vector<ZipEntry>> Unpack7z(std::string_view bytes) {
    return Unpack(bytes, archive_read_support_format_7zip);
}

}  // namespace glintrove
