#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"

namespace glintrove {

/// The fetching of one bundle, and the handle to it; a routine can `co_await request.Send()`.
/// With a version hash it is answered from the cache when possible, and a download is checked against the hash and
/// cached.
class AssetBundleRequest {
public:
    explicit AssetBundleRequest(std::string url, std::string hash = {});

    /// Sends it unless it was sent before. It ends in a later frame.
    const AssetBundleRequest& Send() const;

    const std::string& Url() const;
    bool IsRunning() const;
    /// From 0 to 1.
    float Progress() const;
    /// Empty unless it has failed.
    const std::string& Error() const;
    /// Null until it has succeeded.
    AssetBundlePtr Bundle() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace glintrove
