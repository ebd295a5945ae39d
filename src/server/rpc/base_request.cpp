/*
 * Builds the game's HTTP requests from its settings. RPCRequest and DownloadRequest both go
 * through PinnedRequest, which adds a certificate check to the plain BaseRequest; RPCRequest then
 * fills in the body, its own time-outs and a signature over that body.
 */
#include "server/rpc/base_request.h"

#include <fmt/format.h>

#include "core/general_config.h"
#include "core/list_extensions.h"
#include "core/platform_services.h"
#include "platform/certificate.h"
#include "platform/digest.h"
#include "server/rpc/rpc_base.h"

namespace glintrove {
namespace {

using GeneralConfig::GetSettingAsLong;
using GeneralConfig::GetSettingAsString;

constexpr int DEFAULT_CONNECT_SECONDS = 60;

HttpRequest PinnedRequest(std::string uri, std::initializer_list<const char*> pinSettings) {
    CustomVerifier verifier;
    for (const char* setting : pinSettings)
        verifier.serverPublicKeyHashs.push_back(GetSettingAsString(setting, "", true));

    HttpRequest request = BaseRequest(std::move(uri));
    // The verifier is captured by value, because the check runs after this function has returned.
    request.certificateCheck = [verifier](std::string_view certificate) { return verifier.IsValid(certificate); };
    return request;
}

// Hashes the body, the shifted time and the RPC_SA setting as one text without separators. With
// clientTs 1000 and RPC_TS_DIFF 300, the middle part is "700".
std::string Signature(const std::string& body, int64_t clientTs) {
    return Sha256Hex(body + std::to_string(clientTs - GetSettingAsLong("RPC_TS_DIFF")) + GetSettingAsString("RPC_SA"));
}

}  // namespace

bool CustomVerifier::IsValid(std::string_view certificate) const {
    const auto pin = PublicKeyPin(certificate);
    // A certificate that yields no pin is refused without a look at the list.
    return pin && Contains(serverPublicKeyHashs, *pin);
}

std::string GetUserAgent() {
    const Device& device = Shared<PlatformServices>().device;
    const bool isAdreno = device.graphicsDeviceName.find("Adreno") != std::string::npos;
    return fmt::format("{}/{} (android; {}; {}; {})", GetSettingAsString("PROJECT_CODE"),
                       GetSettingAsString("APP_VERSION"), isAdreno ? "atc" : "pvrtc", device.model,
                       device.operatingSystem);
}

HttpRequest BaseRequest(std::string uri) {
    return {.url = std::move(uri),
            .headers = {{"User-Agent", GetUserAgent()}},
            .connectTimeout = std::chrono::seconds(GetSettingAsLong("HTTP_REQUEST_TIMEOUT", DEFAULT_CONNECT_SECONDS))};
}

HttpRequest RPCRequest(std::string uri, const RPCBase& rpc) {
    HttpRequest request =
        PinnedRequest(std::move(uri), {"[LIVE]APP_SERVER_PUBLIC_KEY_HASH", "APP_SERVER_PUBLIC_KEY_HASH"});
    // The body is written once and must be in place before Signature runs, which hashes the very
    // text that is sent.
    request.body = rpc.Serialize();
    // Replaces the connect time-out that BaseRequest has set; DownloadRequest keeps that one.
    request.connectTimeout = std::chrono::seconds(GetSettingAsLong("RPC.REQUEST_TIMEOUT"));
    request.timeout = std::chrono::seconds(GetSettingAsLong("RPC.EXCHANGE_TIMEOUT"));
    request.headers.emplace_back("Content-Type", "application/json");
    request.headers.emplace_back("cs", Signature(*request.body, rpc.clientTs));
    return request;
}

HttpRequest DownloadRequest(std::string uri) {
    return PinnedRequest(std::move(uri), {"DOWNLOAD_SERVER_PUBLIC_KEY_HASH"});
}

}  // namespace glintrove
