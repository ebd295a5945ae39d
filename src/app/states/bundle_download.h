#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle_request.h"

namespace glintrove {

class SerializableModel;

/// Fetches bundles of the current manifest side by side, each once, with everything they depend on.
class BundleDownload {
public:
    /// Sends every request.
    explicit BundleDownload(const std::vector<std::string>& bundleNames);

    /// False as soon as one has failed.
    bool IsRunning() const;
    /// From 0 to 1.
    float Progress() const;
    /// Logs each failure.
    bool ReportErrors() const;

    /// By bundle name.
    const std::map<std::string, AssetBundleRequest>& Requests() const { return requests; }

    /// The record in a text asset of one of the bundles; nothing when it is missing or malformed.
    template <class Model>
    std::optional<Model> LoadRecord(const std::string& bundleName, const std::string& assetName) const {
        Model model;
        return ReadRecord(bundleName, assetName, model) ? std::optional(std::move(model)) : std::nullopt;
    }

private:
    bool ReadRecord(const std::string& bundleName, const std::string& assetName, SerializableModel& model) const;

    std::map<std::string, AssetBundleRequest> requests;
};

}  // namespace glintrove
