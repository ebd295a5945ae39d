/*
 * Sends all the requests at once on construction, then answers questions about them as a group.
 * Callers poll IsRunning until it is false, ask ReportErrors whether that meant failure, and only
 * then read the bundles.
 */
#include "app/states/bundle_download.h"

#include "core/json/json.h"
#include "core/json/serializable_model.h"
#include "engine/assets/asset_bundle_manager.h"
#include "engine/scene/shared.h"
#include "platform/log.h"

namespace glintrove {

BundleDownload::BundleDownload(const std::vector<std::string>& bundleNames) {
    const auto& bundles = Shared<AssetBundleManager>();
    for (const std::string& wanted : bundleNames) {
        std::vector<std::string> names = bundles.Manifest()->GetAllDependencies(wanted);
        names.push_back(wanted);
        // A dependency that two bundles share keeps the request made first, under one entry.
        for (const std::string& name : names) requests.try_emplace(name, bundles.RequestFor(name)).first->second.Send();
    }
}

bool BundleDownload::IsRunning() const {
    bool isRunning = false;
    for (const auto& [name, request] : requests) {
        // Other requests may still be under way at this point.
        if (!request.Error().empty()) return false;
        isRunning |= request.IsRunning();
    }
    return isRunning;
}

float BundleDownload::Progress() const {
    float sum = 0;
    for (const auto& [name, request] : requests) sum += request.Progress();
    // Nothing to fetch counts as complete, which also avoids dividing by zero. Four requests at 1,
    // 1, 0.5 and 0 give 0.625.
    return requests.empty() ? 1 : sum / static_cast<float>(requests.size());
}

bool BundleDownload::ReportErrors() const {
    bool hasErrors = false;
    for (const auto& [name, request] : requests) {
        if (request.Error().empty()) continue;
        Log::Warn("Error when downloading : {}: {}", request.Url(), request.Error());
        hasErrors = true;
    }
    return hasErrors;
}

bool BundleDownload::ReadRecord(const std::string& bundleName, const std::string& assetName,
                                SerializableModel& model) const {
    try {
        // `at` throws for a bundle that was not requested, and the handler below, meant for
        // malformed JSON, does not catch that.
        model.FromSerializedData(requests.at(bundleName).Bundle()->LoadText(assetName).value_or(""));
        return true;
    } catch (const JsonError& error) {
        Log::Warn("Cannot read {} from the bundle {}: {}", assetName, bundleName, error.what());
        return false;
    }
}

}  // namespace glintrove
