#pragma once

#include <string_view>

struct MHD_Connection;

namespace glintrove::backend {

/// What is wrong with how the request whose head `connection` has read is framed, as the status of its refusal; 0 if
/// nothing is. Its length must be told one way only, and a request of HTTP/1.1 must name its host.
unsigned FramingFlaw(MHD_Connection* connection, std::string_view version);

}  // namespace glintrove::backend
