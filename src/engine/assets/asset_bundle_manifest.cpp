/*
 * Parses the JSON list of bundles into a map keyed by folded name, and answers questions about
 * hashes and dependencies from it. `Parse` accepts or rejects the document as a whole, so a
 * manifest that exists has passed the checks on every entry. Lookups fold the name they are given,
 * as the parser folded the keys and dependencies.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/files.h"

namespace glintrove {
namespace {

// Upper-case digits are refused.
bool IsSha256(std::string_view text) {
    constexpr size_t DIGITS = 64;
    return text.size() == DIGITS && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string FoldAssetName(std::string_view name) {
    std::string folded(name);
    // `std::tolower` is undefined for negative values, hence the detour through `unsigned char`.
    for (char& letter : folded) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return folded;
}

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json) {
    try {
        AssetBundleManifest manifest;
        const nlohmann::json document = nlohmann::json::parse(json);
        // `at` and `get` throw on a missing key or a wrong type, which the handler below turns
        // into an empty result.
        for (const auto& [name, bundle] : document.at("bundles").items()) {
            Entry& entry = manifest.entries[FoldAssetName(name)];
            entry.hash = bundle.at("sha256").get<std::string>();
            for (const auto& dependency : bundle.at("dependencies"))
                entry.dependencies.push_back(FoldAssetName(dependency.get<std::string>()));
            if (!IsPlainFileName(name) || !IsSha256(entry.hash)) return std::nullopt;
        }
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const auto entry = entries.find(FoldAssetName(bundleName));
    return entry == entries.end() ? "" : entry->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    // The list is both the result and the queue of bundles still to expand. Starting it with the
    // bundle itself stops cycles: if a needs b and c, and b needs c and a, it grows to a, b, c and
    // the answer is b, c.
    std::vector<std::string> found = {FoldAssetName(bundleName)};
    // Goes by index because `push_back` may move the elements.
    for (size_t next = 0; next < found.size(); ++next) {
        const auto entry = entries.find(found[next]);
        if (entry == entries.end()) continue;
        for (const std::string& dependency : entry->second.dependencies) {
            if (std::ranges::find(found, dependency) == found.end()) found.push_back(dependency);
        }
    }
    found.erase(found.begin());
    return found;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

}  // namespace glintrove
