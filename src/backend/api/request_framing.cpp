/*
 * Walks the request's headers once, noting how the length is told, whether a host is named and
 * whether a line was folded, then turns those notes into a status.
 */
#include "backend/api/request_framing.h"

#include <microhttpd.h>

#include <algorithm>
#include <cctype>

namespace glintrove::backend {

unsigned FramingFlaw(MHD_Connection* connection, std::string_view version) {
    struct Framing {
        unsigned lengths = 0;
        bool areLengthsEqual = true;
        std::string_view length;
        unsigned encodings = 0;
        bool isChunked = false;
        bool hasHost = false;
        bool isFolded = false;
    } framing;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* into, MHD_ValueKind, const char* key, const char* value) {
            Framing& framing = *static_cast<Framing*>(into);
            const std::string_view name = key, text = value ? value : "";
            // `wanted` must be in lower case, since only the header's own letters are lowered.
            const auto is = [&](std::string_view wanted) {
                return std::ranges::equal(name, wanted, [](char a, char b) { return std::tolower(a) == b; });
            };
            // The library joins a folded line to the name of the header before it, in a copy of its own;
            // an unfolded name stays where it was read, just before its value and the spaces ahead of it.
            const char* const end = key + name.size();
            // `end + 1` steps past the character that ends the name. The first test also keeps the
            // range of the second from running backwards.
            framing.isFolded |=
                value < end + 1 || !std::all_of(end + 1, value, [](char c) { return c == ' ' || c == '\t'; });
            if (is("content-length")) {
                // Repeated lengths pass only if their texts match: "5" twice is accepted, "5" with
                // "05" is not.
                framing.areLengthsEqual &= framing.lengths++ == 0 || framing.length == text;
                framing.length = text;
            } else if (is("transfer-encoding")) {
                ++framing.encodings;
                framing.isChunked = std::ranges::equal(text, std::string_view("chunked"),
                                                       [](char a, char b) { return std::tolower(a) == b; });
            } else if (is("host")) {
                framing.hasHost = true;
            }
            return MHD_YES;
        },
        &framing);
    // A length beside a transfer encoding would tell the body's end in two ways, so the pair is
    // refused even if each is valid alone.
    if (framing.isFolded || !framing.areLengthsEqual || (framing.lengths > 0 && framing.encodings > 0))
        return MHD_HTTP_BAD_REQUEST;
    // The whole value must be "chunked", so "gzip, chunked" is refused here too.
    if (framing.encodings > 1 || (framing.encodings == 1 && !framing.isChunked)) return MHD_HTTP_NOT_IMPLEMENTED;
    if (version == MHD_HTTP_VERSION_1_1 && !framing.hasHost) return MHD_HTTP_BAD_REQUEST;
    return 0;
}

}  // namespace glintrove::backend
