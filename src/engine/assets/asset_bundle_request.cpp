#include "engine/assets/asset_bundle_request.h"

#include <deque>

#include "engine/assets/bundle_cache.h"
#include "engine/scene/shared.h"
#include "platform/digest.h"
#include "platform/http/http_client.h"

namespace glintrove {

struct AssetBundleRequest::State : std::enable_shared_from_this<State> {
    std::string url;
    std::string hash;
    bool isSent = false;
    std::shared_ptr<HttpTransfer> transfer;
    std::string error;
    AssetBundlePtr bundle;

    std::string BundleName() const { return url.substr(url.rfind('/') + 1); }

    /// A damaged copy is downloaded anew.
    void ReadFromCache() {
        bundle = AssetBundle::Open(BundleName(), BundleCache::Read(hash).value_or(""));
        if (!bundle) Download();
    }

    void Download() {
        transfer = Shared<HttpClient>().Send({.url = url}, [weak = weak_from_this()](const HttpTransfer& reply) {
            if (const auto state = weak.lock()) state->TakeDownload(reply);
        });
    }

    void TakeDownload(const HttpTransfer& reply) {
        if (!reply.Succeeded()) {
            error = reply.error;
        } else if (!hash.empty() && Sha256Hex(reply.body) != hash) {
            error = "The download does not match its hash";
        } else if (bundle = AssetBundle::Open(BundleName(), reply.body); !bundle) {
            error = "The download is not a bundle";
        } else {
            BundleCache::Store(hash, reply.body);
        }
        transfer.reset();
    }
};

namespace {

/// Reads one cached bundle a frame, so that the window goes on being drawn.
struct CacheReads {
    std::deque<std::weak_ptr<AssetBundleRequest::State>> waiting;

    void Poll() {
        if (waiting.empty()) return;
        const auto state = waiting.front().lock();
        waiting.pop_front();
        if (state) state->ReadFromCache();
    }
};

}  // namespace

AssetBundleRequest::AssetBundleRequest(std::string url, std::string hash) : state(std::make_shared<State>()) {
    state->url = std::move(url);
    state->hash = std::move(hash);
}

const AssetBundleRequest& AssetBundleRequest::Send() const {
    if (std::exchange(state->isSent, true)) return *this;
    if (BundleCache::IsVersionCached(state->hash)) {
        Shared<CacheReads>().waiting.push_back(state);
    } else {
        state->Download();
    }
    return *this;
}

const std::string& AssetBundleRequest::Url() const {
    return state->url;
}

bool AssetBundleRequest::IsRunning() const {
    return state->isSent && !state->bundle && state->error.empty();
}

float AssetBundleRequest::Progress() const {
    if (state->bundle) return 1;
    return state->transfer ? state->transfer->progress : 0;
}

const std::string& AssetBundleRequest::Error() const {
    return state->error;
}

AssetBundlePtr AssetBundleRequest::Bundle() const {
    return state->bundle;
}

}  // namespace glintrove
