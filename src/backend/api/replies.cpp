/*
 * Builds the replies that microhttpd sends. Short texts are copied by the library at once, while
 * answers and bundles are pulled through a callback as the peer takes them. Each response passes
 * through Made, which turns a null one into an exception and gives any other an owner. For the
 * callback kinds a heap object carries the state, and the library deletes it through the free
 * callback. AssetReply opens a bundle, reads the range asked for and picks the status that fits
 * the reply.
 */
#include "backend/api/replies.h"

#include <fmt/format.h>
#include <microhttpd.h>

#include <optional>

#include "backend/api/bundle_file.h"
#include "platform/files.h"

namespace glintrove::backend {
namespace {

/// Bundles are sent in pieces of this size, straight from their files.
constexpr size_t BUNDLE_PIECE_BYTES = 64 * 1024;
/// A call's answer is copied out in pieces of this size, one at a time for each peer that is sent one.
constexpr size_t ANSWER_PIECE_BYTES = 16 * 1024;

Reply Made(MHD_Response* response) {
    if (!response) throw std::bad_alloc();
    return Reply(response, MHD_destroy_response);
}

/// `length` bytes of `file` from `first` on, read a piece at a time as the peer takes them.
Reply Part(BundleFile file, uint64_t first, uint64_t length) {
    // Lives on the heap because the library still reads from it after Part has returned.
    struct Source {
        BundleFile file;
        uint64_t first;
    };
    // The library counts `offset` from the start of the reply, so `first` shifts it into the file:
    // with `first` 1000, offset 500 reads at 1500. A read that gives nothing or fails ends the
    // reply with an error, as the promised length can no longer be met.
    const auto read = [](void* source, uint64_t offset, char* into, size_t count) -> ssize_t {
        const auto& [file, first] = *static_cast<const Source*>(source);
        const ssize_t read = file.Read(first + offset, into, count);
        return read > 0 ? read : MHD_CONTENT_READER_END_WITH_ERROR;
    };
    auto* source = new Source{std::move(file), first};
    MHD_Response* response = MHD_create_response_from_callback(
        length, BUNDLE_PIECE_BYTES, read, source, [](void* source) { delete static_cast<Source*>(source); });
    // Without a response no free callback will run, so the source must be deleted here, before
    // Made throws.
    if (!response) delete source;
    Reply reply = Made(response);
    MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    return reply;
}

}  // namespace

Reply Text(std::string_view text, const char* type) {
    // The cast only suits the library's signature: with MUST_COPY it takes its own copy, so `text`
    // may end after the call.
    Reply reply =
        Made(MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY));
    if (type) MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_TYPE, type);
    return reply;
}

Reply AnswerReply(PiecedText text) {
    const auto read = [](void* text, uint64_t offset, char* into, size_t count) -> ssize_t {
        const size_t copied = static_cast<const PiecedText*>(text)->Copy(offset, into, count);
        return copied > 0 ? static_cast<ssize_t>(copied) : MHD_CONTENT_READER_END_WITH_ERROR;
    };
    auto* source = new PiecedText(std::move(text));
    // The size comes from the heap object, as `text` has been moved from by now.
    MHD_Response* response = MHD_create_response_from_callback(
        source->Size(), ANSWER_PIECE_BYTES, read, source, [](void* text) { delete static_cast<PiecedText*>(text); });
    if (!response) delete source;
    Reply reply = Made(response);
    MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    return reply;
}

std::pair<unsigned, Reply> AssetReply(const std::filesystem::path& folder, std::string_view name, const char* range) {
    std::optional<BundleFile> file = IsPlainFileName(name) ? BundleFile::Open(folder / name) : std::nullopt;
    if (!file) return {MHD_HTTP_NOT_FOUND, Text("", nullptr)};
    // Read before the file is moved into Part, because the Content-Range header needs it
    // afterwards.
    const uint64_t size = file->Size();
    const AskedRange asked = range ? AskedRange::Read(range, size) : AskedRange{};
    switch (asked.kind) {
        case AskedRange::Kind::Whole: return {MHD_HTTP_OK, Part(std::move(*file), 0, size)};
        case AskedRange::Kind::Part: {
            Reply reply = Part(std::move(*file), asked.first, asked.length);
            // The last position is inclusive: 50 bytes from 100 on, in a file of 1000, give "bytes
            // 100-149/1000".
            const std::string part = fmt::format("bytes {}-{}/{}", asked.first, asked.first + asked.length - 1, size);
            MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_RANGE, part.c_str());
            return {MHD_HTTP_PARTIAL_CONTENT, std::move(reply)};
        }
        case AskedRange::Kind::Beyond: {
            Reply reply = Text("", nullptr);
            MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_RANGE,
                                    fmt::format("bytes */{}", size).c_str());
            return {MHD_HTTP_RANGE_NOT_SATISFIABLE, std::move(reply)};
        }
    }
    return {MHD_HTTP_NOT_FOUND, Text("", nullptr)};
}

}  // namespace glintrove::backend
