#pragma once

#include <cstddef>
#include <string_view>

struct MHD_Connection;

namespace glintrove::backend {

/// The value of the request's header `name`, empty when there is none.
std::string_view HeaderValue(MHD_Connection* connection, const char* name);

/// Decodes %XX in `text` in place, but leaves an encoded zero as it is, so that it cannot cut the path short: the new
/// length. Its form is the library's for decoding the path.
size_t Unescape(void*, MHD_Connection*, char* text);

}  // namespace glintrove::backend
