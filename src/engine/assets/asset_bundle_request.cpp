/*
 * Fetches one bundle from the cache or the network, and publishes either the bundle or an error in
 * a state shared by all copies of the request. `Send` picks the source; large downloads and cached
 * copies go through `BundleTakeIns`, whose workers compute a `TakenBundle` without touching the
 * request. `Poll` has to be called repeatedly, since it is what passes those results to `Settle`.
 * A cached copy that cannot be opened leads back to `Download`.
 */
#include "engine/assets/asset_bundle_request.h"

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

#include "engine/assets/bundle_cache.h"
#include "engine/scene/shared.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http/http_client.h"
#include "platform/memory.h"

namespace glintrove {

/// What a worker made of a bundle's bytes.
struct TakenBundle {
    AssetBundlePtr bundle;
    std::string error;
    /// What the worker goes on to do once the bundle is handed over.
    std::function<void()> afterwards{};
};

// Work in flight refers to the state weakly, so dropping the last handle abandons the request.
// `bundle` and `error` are the two ways it ends, and at least one of them stays empty.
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

/// Taken in at once, because waiting for a worker would cost a frame more than the work.
constexpr size_t SMALL_BUNDLE_BYTES = 256 << 10;

/// Hashes, unpacks and caches bundles on workers, so that neither the frame nor the other downloads wait for them, and
/// hands each to its request in a later frame. A worker caches a download after handing it over.
struct BundleTakeIns {
    struct Pending {
        std::weak_ptr<AssetBundleRequest::State> state;
        bool isFromCache = false;
        // Valid until `Poll` takes the result.
        std::future<TakenBundle> taken;
        // The destructor of a future from `std::async` waits for its thread, so it is kept until
        // the worker has finished.
        std::future<void> worker;
    };
    std::vector<Pending> pending;

    void Start(const std::shared_ptr<AssetBundleRequest::State>& state, bool isFromCache,
               std::function<TakenBundle()> work) {
        state->isTakingIn = true;
        auto handOver = std::make_shared<std::promise<TakenBundle>>();
        std::future<TakenBundle> taken = handOver->get_future();
        std::future<void> worker = std::async(std::launch::async, [work = std::move(work), handOver] {
            TakenBundle result;
            try {
                // An exception becomes an error text, so the promise is still fulfilled and the
                // request can end.
                result = work();
            } catch (const std::exception& error) {
                result = {nullptr, error.what()};
            }
            // Taken out before the result is moved away, and run after the handover, so that
            // writing the cache file does not delay the bundle.
            const std::function<void()> afterwards = std::exchange(result.afterwards, nullptr);
            handOver->set_value(std::move(result));
            if (afterwards) afterwards();
        });
        pending.push_back({state, isFromCache, std::move(taken), std::move(worker)});
    }

    // Works in three steps: collect finished results, drop finished workers, then settle. Settling
    // comes last because it can start a download, and nothing it sets off may change `pending`
    // while that is being walked.
    void Poll() {
        std::vector<std::pair<std::weak_ptr<AssetBundleRequest::State>, bool>> ready;
        std::vector<TakenBundle> results;
        for (Pending& work : pending) {
            if (!work.taken.valid() || work.taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            ready.emplace_back(work.state, work.isFromCache);
            results.push_back(work.taken.get());
        }
        const bool wasBusy = !pending.empty();
        std::erase_if(pending, [](const Pending& work) {
            // An entry whose result is taken stays while its worker is still writing the cache
            // file.
            return !work.taken.valid() && work.worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        for (size_t i = 0; i < ready.size(); ++i) {
            if (const auto state = ready[i].first.lock()) state->Settle(std::move(results[i]), ready[i].second);
        }
        // The downloads and the copies that the workers unpacked from are freed by now.
        if (wasBusy && pending.empty()) GiveBackFreedMemory();
    }
    bool IsBusy() const {
        // A worker that has handed over and is only caching does not count as busy.
        return std::ranges::any_of(pending, [](const Pending& work) { return work.taken.valid(); });
    }
};

}  // namespace

/// A damaged copy is downloaded anew.
void AssetBundleRequest::State::ReadFromCache() {
    // The name and path are worked out here and copied, so the worker needs nothing from the
    // state.
    Shared<BundleTakeIns>().Start(shared_from_this(), true, [name = BundleName(), file = BundleCache::FileOf(hash)] {
        return TakenBundle{file ? AssetBundle::Open(name, ReadFile(*file).value_or("")) : nullptr};
    });
}

void AssetBundleRequest::State::Download() {
    // A reply that comes after the last handle has gone is ignored.
    transfer = Shared<HttpClient>().Send({.url = url}, [weak = weak_from_this()](const HttpTransfer& reply) {
        if (const auto state = weak.lock()) state->TakeDownload(reply);
    });
}

void AssetBundleRequest::State::TakeDownload(const HttpTransfer& reply) {
    // The local pointer keeps the transfer alive to the end of this function and allows its body
    // to be moved out, which the const `reply` does not.
    const std::shared_ptr<HttpTransfer> ended = std::exchange(transfer, nullptr);
    if (!reply.Succeeded()) {
        error = reply.error;
        return;
    }
    // Measured before the body is moved into the closure below. A body of 262143 bytes is small;
    // one of 262144 goes to a worker.
    const bool isSmall = ended->body.size() < SMALL_BUNDLE_BYTES;
    auto takeIn = [name = BundleName(), hash = hash, file = BundleCache::FileOf(hash),
                   bytes = std::make_shared<const std::string>(std::move(ended->body))] {
        if (!hash.empty() && Sha256Hex(*bytes) != hash)
            return TakenBundle{nullptr, "The download does not match its hash"};
        AssetBundlePtr bundle = AssetBundle::Open(name, *bytes);
        if (!bundle) return TakenBundle{nullptr, "The download is not a bundle"};
        return TakenBundle{std::move(bundle), "", [file, bytes] {
                               if (file) WriteFile(*file, *bytes);
                           }};
    };
    if (isSmall) {
        // Runs entirely on the calling thread, cache write included.
        TakenBundle taken = takeIn();
        if (taken.afterwards) taken.afterwards();
        return Settle(std::move(taken), false);
    }
    Shared<BundleTakeIns>().Start(shared_from_this(), false, std::move(takeIn));
}

void AssetBundleRequest::State::Settle(TakenBundle taken, bool isFromCache) {
    isTakingIn = false;
    // No error is recorded here, so the request still counts as running while the download
    // replaces the cached copy.
    if (isFromCache && !taken.bundle) return Download();
    bundle = std::move(taken.bundle);
    error = std::move(taken.error);
}

AssetBundleRequest::AssetBundleRequest(std::string url, std::string hash) : state(std::make_shared<State>()) {
    state->url = std::move(url);
    state->hash = std::move(hash);
}

const AssetBundleRequest& AssetBundleRequest::Send() const {
    // Copies share the state, so sending one of them marks them all as sent.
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
    // False before sending as well as after the end, so it does not by itself mean success.
    return state->isSent && !state->bundle && state->error.empty();
}

float AssetBundleRequest::Progress() const {
    // Reads 1 while a worker is still busy, although the request is running until it settles.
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
