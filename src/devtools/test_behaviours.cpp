/*
 * Tries out single services from a scene: reading request ids from a link, tracking, sharing, and
 * refilling a list. RequestIdsOf does the parsing as a plain function and NewBehaviourScript logs
 * its result, while the other two components hand their work to the tracking and sharing services
 * and to a table controller.
 */
#include "devtools/test_behaviours.h"

#include "core/string_extensions.h"
#include "engine/scene/random.h"
#include "platform/log.h"
#include "server/services/app_tracking.h"
#include "server/services/sharing_services.h"
#include "ui/tableview/sample_table_view_controller.h"

namespace glintrove {
namespace {

constexpr std::string_view MEMBER = "request_ids";

void ShowOutcome(const std::string& text) {
    // The desktop has no pop-up of its own for this; the log is where a developer looks.
    Log::Info("PostLinkToSocial: {}", text);
}

}  // namespace

std::optional<std::pair<std::string, std::vector<std::string>>> RequestIdsOf(const std::string& address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string::npos || scheme == 0) return std::nullopt;
    const size_t start = address.find('?');
    if (start == std::string::npos) return std::nullopt;
    const std::string_view query = std::string_view(address).substr(start + 1);
    const size_t member = query.find(MEMBER);
    if (member == std::string_view::npos) return std::nullopt;
    // With the default url the name is found at 7, and 7 + 11 + 1 skips it and its equals sign,
    // which leaves 101,102,103 up to the next ampersand. The clamp is for a query that ends with
    // the bare name, where substr would throw.
    std::string_view rest = query.substr(std::min(query.size(), member + MEMBER.size() + 1));
    rest = rest.substr(0, rest.find('&'));
    return std::pair{std::string(rest), Split(rest, ',')};
}

void NewBehaviourScript::Start() {
    const auto ids = RequestIdsOf(url);
    if (!ids) {
        // An absolute address without ids passes silently.
        if (url.find("://") == std::string::npos) Log::Warn("Not an absolute address: {}", url);
        return;
    }
    Log::Info("{}", ids->first);
    Log::Info("{}", Join(ids->second, "  "));
}

void TestSNSModuleActions::Start() {
    AppTracking& tracking = *AppTracking::GetInstance();
    tracking.StartSession("123");
    tracking.StartExternalService<KOVATrackingService>();
}

void TestSNSModuleActions::PostLinkToSocial() {
    SharingServices::ShareLink(
        SocialNetworks::Social, LINK, TITLE, {this, [](SocialNetworks) { ShowOutcome("Post Success!"); }},
        {this, [](SocialNetworks, const std::string& reason) { ShowOutcome("Post Failed: " + reason); }});
    // Counts the attempt: it runs once ShareLink has returned, whatever the callbacks report.
    AppTracking::GetInstance()->TrackEvent("facebook_share");
}

void TestSNSModuleActions::PostLinkToMicroblog() {
    SharingServices::ShareLink(SocialNetworks::Microblog, LINK, TITLE, {}, {});
}

void TestSNSModuleActions::PostScreenshotToSocial() {
    StartRoutine(SharingServices::ShareScreenShot(SocialNetworks::Social, TITLE, {}, {}));
}

void TestSNSModuleActions::PostScreenshotToMicroblog() {
    StartRoutine(SharingServices::ShareScreenShot(SocialNetworks::Microblog, TITLE, {}, {}));
}

void TestTableViewData::ChangeDataCount() {
    if (!controller) return;
    // Range leaves out its upper end, so the added 1 lets 49 rows come up.
    controller->numRows = Shared<Random>().Range(FEWEST_ROWS, MOST_ROWS + 1);
    controller->ReloadData();
}

}  // namespace glintrove
