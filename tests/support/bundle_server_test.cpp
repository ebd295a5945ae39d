/*
 * Serves zipped bundles and their manifest from the fixture's own TLS server, to which the
 * constructor points the shared bundle manager, and counts the fetches that server has seen.
 */
#include "support/bundle_server_test.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle_manager.h"
#include "engine/scene/component.h"
#include "platform/digest.h"
#include "platform/http/http_client.h"

namespace glintrove {

BundleServerTest::BundleServerTest() {
    Shared<HttpClient>().TrustAuthority(server.CertificatePem());
    Shared<AssetBundleManager>().SetSourceAssetBundleURL(server.Address());
}

void BundleServerTest::Publish(const std::vector<Published>& bundles) {
    nlohmann::json listed;
    for (const Published& bundle : bundles) {
        const std::string archive = PackZip(bundle.files);
        server.Answer("/" + bundle.name, {archive});
        // The digest is taken over the very bytes that are served above, so manifest and archive
        // agree. A bundle that depends on "a" is listed with ["a"], one without a dependency with
        // an empty array.
        listed[bundle.name] = {{"sha256", Sha256Hex(archive)}, {"dependencies", nlohmann::json::array()}};
        if (!bundle.dependency.empty()) listed[bundle.name]["dependencies"].push_back(bundle.dependency);
    }
    server.Answer("/manifest.json", {nlohmann::json{{"bundles", listed}}.dump()});
}

int BundleServerTest::DownloadsOf(const std::string& bundle) const {
    return static_cast<int>(std::ranges::count(server.Requests(), "/" + bundle, &TlsServer::Request::path));
}

void BundleServerTest::Run(Routine routine) {
    Await(Object::Create("runner").Add<Component>().StartRoutine(std::move(routine)));
}

}  // namespace glintrove
