/*
 * Looks up request headers through the library and decodes percent escapes in place.
 */
#include "backend/api/request_head.h"

#include <microhttpd.h>

namespace glintrove::backend {

std::string_view HeaderValue(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

size_t Unescape(void*, MHD_Connection*, char* text) {
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    // `out` never overtakes `in`, so no unread text is overwritten.
    char* out = text;
    for (const char* in = text; *in; ++out) {
        // Each digit is read only if the text has not ended before it. "%41" gives 4 * 16 + 1 =
        // 65, an "A", while a broken escape such as "%4" is copied as it stands.
        const int high = in[0] == '%' && in[1] ? digit(in[1]) : -1, low = high >= 0 && in[2] ? digit(in[2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            *out = static_cast<char>(high * 16 + low);
            in += 3;
        } else {
            *out = *in++;
        }
    }
    *out = '\0';
    return static_cast<size_t>(out - text);
}

}  // namespace glintrove::backend
