#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <thread>

#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/paths.h"
#include "support/backend_process.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

TEST(Backend, ServesBundlesButNothingBesideThemAndSurvivesAbuse) {
    BackendProcess backend;
    const json settings = json::parse(ReadFile(backend.SettingsFile()).value());
    const std::string probe = settings["APP_SERVER_BASE_URL"];
    httplib::Client client(probe.substr(0, probe.size() - 1));
    client.set_ca_cert_path(backend.Folder().path / "certificate.pem");
    client.set_url_encode(false);
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_TRUE(client.Get("/"));

    EXPECT_EQ(client.Get("/assets/manifest.json")->body, ReadFile(ContentFolder() / "bundles" / "manifest.json"));
    for (const char* path : {"/assets/../server/tables/shop.json", "/assets/..%2fserver%2ftables%2fshop.json",
                             "/assets//etc/passwd", "/assets/", "/assets/manifest.json%00"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
    const auto oversized = client.Post("/api/data_get", std::string(8 << 20, ' '), "application/json");
    EXPECT_TRUE(!oversized || json::parse(oversized->body)["suc"] == 0);
    EXPECT_EQ(json::parse(client.Post("/api/trade", "{}", "application/json")->body)["suc"], 0);
    EXPECT_EQ(backend.BalancesOf(backend.AddAccount()).coins, 50'000);

    using std::filesystem::perms;
    for (const char* secret : {"key.pem", "signing.json"}) {
        EXPECT_EQ(std::filesystem::status(backend.Folder().path / secret).permissions(),
                  perms::owner_read | perms::owner_write);
    }
}

TEST(Backend, KilledAmidPurchasesItKeepsEveryAcknowledgedOneAndNoHalfOne) {
    constexpr int64_t PRICE = 50, COINS = 1000, BUYERS = 3;
    BackendProcess backend;
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const std::optional<std::string> settings = ReadFile(backend.SettingsFile());

    std::atomic<int64_t> acknowledged = 0;
    std::vector<std::jthread> buyers;
    for (int buyer = 0; buyer < BUYERS; ++buyer) {
        buyers.emplace_back([&] {
            BackendClient client(backend.SettingsFile());
            while (client.Call(account, "trade", {{"trade_product_key", "coins_1"}})["suc"] == 1) ++acknowledged;
        });
    }
    for (int waited = 0; acknowledged < 10 && waited < 60'000; ++waited) std::this_thread::sleep_for(1ms);
    backend.Kill();
    buyers.clear();
    backend.Start();

    const Balances after = backend.BalancesOf(account);
    const int64_t bought = (after.coins - before.coins) / COINS;
    EXPECT_EQ(after.gems, before.gems - bought * PRICE);
    EXPECT_GE(bought, std::max<int64_t>(acknowledged, 10));
    EXPECT_LE(bought, acknowledged + BUYERS);
    EXPECT_EQ(ReadFile(backend.SettingsFile()), settings);
}

TEST(LocalBackend, IsSharedByWindowsAndEndsAfterTheLast) {
    const TempFolder home;
    const BackendFolder folder{home / "backend"};
    std::optional<LocalBackend> first, second;
    {
        const std::jthread other([&] { first.emplace(folder.path); });
        second.emplace(folder.path);
    }
    first.reset();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(BackendClient(second->SettingsFile()).Call({}, "data_get", {{"data", {{"initial", ""}}}})["suc"], 1);

    second.reset();
    FileLock::Wait(folder.OwnerLock(), FileLock::Kind::Shared);
    EXPECT_FALSE(folder.IsServed());
}

}  // namespace
}  // namespace glintrove
