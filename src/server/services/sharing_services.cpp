/*
 * Opens the share sheet for one network and reports how the share ended. The functions that take
 * callbacks store them first, then the picture or link goes to OpenSheet, and the sheet's answer
 * comes back through OnShareResult. One pair of callbacks is held for all shares.
 */
#include "server/services/sharing_services.h"

#include "core/platform_services.h"
#include "engine/render/painter.h"
#include "engine/scene/shared.h"
#include "engine/scene/space.h"
#include "platform/files.h"
#include "platform/log.h"

namespace glintrove::SharingServices {
namespace {

// Read in both directions: OpenSheet turns a network into its filter, and OnShareResult turns a
// package back into the network. A network without a row here gets a log line and no sheet.
constexpr std::pair<SocialNetworks, std::string_view> PACKAGE_FILTERS[] = {
    {SocialNetworks::Social, "social"},
    {SocialNetworks::Microblog, "microblog"},
};

struct Callbacks {
    OnSuccess onSharingSuccess;
    OnFailed onSharingFail;
};

void OnShareResult(bool isShared, const std::string& package) {
    const auto& callbacks = Shared<Callbacks>();
    for (const auto& [network, filter] : PACKAGE_FILTERS) {
        // The package must equal the filter as a whole; one that matches no row calls nobody.
        if (package == filter) isShared ? callbacks.onSharingSuccess(network) : callbacks.onSharingFail(network, "");
    }
}

void OpenSheet(SocialNetworks network, ShareRequest request) {
    for (const auto& [known, filter] : PACKAGE_FILTERS) {
        if (known == network) request.packageFilter = filter;
    }
    if (request.packageFilter.empty()) return Log::Error("Unhandled network: {}", static_cast<int>(network));
    Shared<PlatformServices>().shareSheet->Share(request, OnShareResult);
}

}  // namespace

void SetSharingCallback(OnSuccess onSuccess, OnFailed onFailed) {
    Shared<Callbacks>() = {std::move(onSuccess), std::move(onFailed)};
}

Routine ShareScreenShot(SocialNetworks network, std::string title, OnSuccess onSuccess, OnFailed onFailed) {
    SetSharingCallback(onSuccess, onFailed);
    // The capture has to wait until the frame is finished. The title is a parameter by value, so
    // it lasts through this wait.
    co_await EndOfFrame();
    ShareTexture(network, Painter::Capture(static_cast<int>(CANVAS_WIDTH), static_cast<int>(CANVAS_HEIGHT)), title);
}

void ShareImage(SocialNetworks network, const std::filesystem::path& imagePath, const std::string& title,
                OnSuccess onSuccess, OnFailed onFailed) {
    // onFailed is copied, not moved, because the two checks below still call it. They report
    // directly, before a sheet is opened.
    SetSharingCallback(std::move(onSuccess), onFailed);
    const auto bytes = ReadFile(imagePath);
    if (!bytes) return onFailed(network, "File not found");
    const auto picture = Bitmap::Decode(*bytes);
    if (!picture) return onFailed(network, "Not a picture");
    ShareTexture(network, *picture, title);
}

void ShareLink(SocialNetworks network, const std::string& targetURL, const std::string& title, OnSuccess onSuccess,
               OnFailed onFailed) {
    SetSharingCallback(std::move(onSuccess), std::move(onFailed));
    OpenSheet(network, {.caption = title, .message = targetURL});
}

// Stores no callbacks, so the result goes to the pair set last. The picture is sent as PNG,
// whatever format ShareImage decoded it from.
void ShareTexture(SocialNetworks network, const Bitmap& picture, const std::string& title) {
    OpenSheet(network, {.caption = title, .picture = picture.EncodePng()});
}

}  // namespace glintrove::SharingServices
