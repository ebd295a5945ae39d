#include "engine/assets/asset_bundle_request.h"

#include <functional>
#include <future>
#include <vector>

#include "engine/assets/bundle_cache.h"
#include "engine/scene/shared.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http/http_client.h"

namespace glintrove {

/// What a worker made of a bundle's bytes.
struct TakenBundle {
    AssetBundlePtr bundle;
    std::string error;
};

struct AssetBundleRequest::State : std::enable_shared_from_this<State> {
    std::string url;
    std::string hash;
    bool isSent = false;
    std::shared_ptr<HttpTransfer> transfer;
    /// Set while a worker checks, unpacks or caches the bundle.
    bool isTakingIn = false;
    std::string error;
    AssetBundlePtr bundle;

    std::string BundleName() const { return url.substr(url.rfind('/') + 1); }

    void ReadFromCache();
    void Download();
    void TakeDownload(const HttpTransfer& reply);
    void Settle(TakenBundle taken, bool isFromCache);
};

namespace {

/// Hashes, unpacks and caches bundles on workers, so that neither the frame nor the other downloads wait for them, and
/// hands each to its request in a later frame.
struct BundleTakeIns {
    struct Pending {
        std::weak_ptr<AssetBundleRequest::State> state;
        bool isFromCache = false;
        std::future<TakenBundle> taken;
    };
    std::vector<Pending> pending;

    void Start(const std::shared_ptr<AssetBundleRequest::State>& state, bool isFromCache,
               std::function<TakenBundle()> work) {
        state->isTakingIn = true;
        pending.push_back({state, isFromCache, std::async(std::launch::async, [work = std::move(work)] {
                               try {
                                   return work();
                               } catch (const std::exception& error) {
                                   return TakenBundle{nullptr, error.what()};
                               }
                           })});
    }

    void Poll() {
        std::vector<Pending> ready;
        for (Pending& work : pending) {
            if (work.taken.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                ready.push_back(std::move(work));
        }
        std::erase_if(pending, [](const Pending& work) { return !work.taken.valid(); });
        for (Pending& work : ready) {
            if (const auto state = work.state.lock()) state->Settle(work.taken.get(), work.isFromCache);
        }
    }
    bool IsBusy() const { return !pending.empty(); }
};

}  // namespace

/// A damaged copy is downloaded anew.
void AssetBundleRequest::State::ReadFromCache() {
    Shared<BundleTakeIns>().Start(shared_from_this(), true, [name = BundleName(), file = BundleCache::FileOf(hash)] {
        return TakenBundle{file ? AssetBundle::Open(name, ReadFile(*file).value_or("")) : nullptr};
    });
}

void AssetBundleRequest::State::Download() {
    transfer = Shared<HttpClient>().Send({.url = url}, [weak = weak_from_this()](const HttpTransfer& reply) {
        if (const auto state = weak.lock()) state->TakeDownload(reply);
    });
}

void AssetBundleRequest::State::TakeDownload(const HttpTransfer& reply) {
    const std::shared_ptr<HttpTransfer> ended = std::exchange(transfer, nullptr);
    if (!reply.Succeeded()) {
        error = reply.error;
        return;
    }
    Shared<BundleTakeIns>().Start(
        shared_from_this(), false,
        [name = BundleName(), hash = hash, file = BundleCache::FileOf(hash), bytes = std::move(ended->body)] {
            if (!hash.empty() && Sha256Hex(bytes) != hash)
                return TakenBundle{nullptr, "The download does not match its hash"};
            AssetBundlePtr bundle = AssetBundle::Open(name, bytes);
            if (!bundle) return TakenBundle{nullptr, "The download is not a bundle"};
            if (file) WriteFile(*file, bytes);
            return TakenBundle{std::move(bundle)};
        });
}

void AssetBundleRequest::State::Settle(TakenBundle taken, bool isFromCache) {
    isTakingIn = false;
    if (isFromCache && !taken.bundle) return Download();
    bundle = std::move(taken.bundle);
    error = std::move(taken.error);
}

AssetBundleRequest::AssetBundleRequest(std::string url, std::string hash) : state(std::make_shared<State>()) {
    state->url = std::move(url);
    state->hash = std::move(hash);
}

const AssetBundleRequest& AssetBundleRequest::Send() const {
    if (std::exchange(state->isSent, true)) return *this;
    if (BundleCache::IsVersionCached(state->hash)) {
        state->ReadFromCache();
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
    if (state->bundle || state->isTakingIn) return 1;
    return state->transfer ? state->transfer->progress : 0;
}

const std::string& AssetBundleRequest::Error() const {
    return state->error;
}

AssetBundlePtr AssetBundleRequest::Bundle() const {
    return state->bundle;
}

}  // namespace glintrove
