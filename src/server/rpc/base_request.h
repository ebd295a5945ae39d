#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_client.h"

namespace glintrove {

struct RPCBase;

/// Accepts a server whose public key has one of the pins. Without pins it accepts nobody.
struct CustomVerifier {
    std::vector<std::string> serverPublicKeyHashs;

    bool IsValid(std::string_view certificate) const;
};

/// Such as "GR/1.1.0 (android; pvrtc; x86_64; Linux 6.1)".
std::string GetUserAgent();

/// A GET with the game's User-Agent and connect time-out, verified against the trusted authorities.
HttpRequest BaseRequest(std::string uri);

/// The signed POST of a request model, pinned to the game server's keys.
HttpRequest RPCRequest(std::string uri, const RPCBase& rpc);

/// A GET pinned to the download server's key.
HttpRequest DownloadRequest(std::string uri);

}  // namespace glintrove
