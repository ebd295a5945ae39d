#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <mutex>
#include <set>
#include <thread>

#include "backend/api/game_api.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/paths.h"
#include "platform/rooms/room_link.h"
#include "platform/rooms/wire.h"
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

    // Purchases for a real account, each of them spoilt in one way.
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const int64_t now = std::time(nullptr);
    const json trade = {
        {"trade_product_key", "coins_1"}, {"user_id", account.id}, {"user_token", account.token}, {"client_ts", now}};
    const backend::SigningValues signing{settings["RPC_TS_DIFF"], settings["RPC_SA"]};
    const backend::SigningValues forger{signing.timeDifference, "guessed salt"};
    const auto with = [&](const json& changes) {
        json changed = trade;
        changed.update(changes);
        return changed.dump();
    };
    const std::string body = trade.dump(), stranger = with({{"user_token", "guessed"}});
    const std::string oversized = with({{"padding", std::string(8 << 20, ' ')}});
    const std::string truncated = body.substr(0, body.size() - 1);
    for (const auto& [content, signature] : std::vector<std::pair<std::string, std::string>>{
             {body, ""},
             {body, forger.Sign(body, now)},
             {body, signing.Sign(body, now + 1)},
             {with({{"trade_product_key", "gems_1"}}), signing.Sign(body, now)},
             {stranger, signing.Sign(stranger, now)},
             {truncated, signing.Sign(truncated, now)},
             {oversized, signing.Sign(oversized, now)},
         }) {
        const auto reply = client.Post("/api/trade", {{"cs", signature}}, content, "application/json");
        EXPECT_TRUE(!reply || json::parse(reply->body)["suc"] == 0) << content.substr(0, 80);
    }
    EXPECT_EQ(backend.BalancesOf(account), before);
    EXPECT_EQ(BackendClient(backend.SettingsFile()).Call(account, "trade", {{"trade_product_key", "coins_1"}})["suc"],
              1);

    using std::filesystem::perms;
    for (const char* secret : {"key.pem", "signing.json"}) {
        EXPECT_EQ(std::filesystem::status(backend.Folder().path / secret).permissions(),
                  perms::owner_read | perms::owner_write);
    }
}

/// Whether a packet of that kind arrives on the link in time.
template <class Kind>
bool Arrives(RoomLink& link) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        for (const std::string& bytes : link.Receive().packets) {
            if (const auto packet = DecodePacket(bytes); packet && std::holds_alternative<Kind>(*packet)) return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST(Backend, AMasterSeatsAnotherPlayerOnlyAsThatPlayerChoseInTheMastersRoom) {
    BackendProcess backend;
    const TestAccount master = backend.AddAccount(), victim = backend.AddAccount(), outsider = backend.AddAccount();
    const std::string address = json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    const auto hello = [&](const TestAccount& who) {
        const json reply = backend.Call(who, "room_ticket", json::object());
        const std::string id = std::to_string(who.id);
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    };
    const auto start = [&](const TestAccount& caller, const json& powerUps) {
        const json seats = {{{"user_id", caller.id}, {"character", "sprig"}, {"power_up_list", json::array()}},
                            {{"user_id", victim.id}, {"character", "sprig"}, {"power_up_list", powerUps}}};
        return backend.Call(caller, "game_start", {{"type", "normal"}, {"user_game_info", seats}})["suc"];
    };
    const Balances before = backend.BalancesOf(victim);
    EXPECT_EQ(start(master, {"PupA001"}), 0) << "no room holds both";

    // The victim joins the master's room and chooses one power-up there, as its game does.
    RoomLink host(address), guest(address);
    host.Send(hello(master));
    host.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(host));
    guest.Send(hello(victim));
    guest.Send(EncodePacket(packet::JoinRoom{"room"}));
    ASSERT_TRUE(Arrives<packet::Joined>(guest));
    const NetValues statement = {std::string("Victim"),
                                 std::to_string(victim.id),
                                 std::string("sprig"),
                                 0,
                                 std::vector<int32_t>{},
                                 std::vector<std::string>{"PupA001"},
                                 1};
    guest.Send(EncodePacket(packet::Message{MessageTarget::Master, {1, "SendSelfToMasterClient", statement, 0}}));
    ASSERT_TRUE(Arrives<packet::Message>(host));

    EXPECT_EQ(start(master, {"PupA001", "PupA002"}), 0);
    EXPECT_EQ(start(outsider, {"PupA001"}), 0);
    EXPECT_EQ(backend.BalancesOf(victim), before);
    EXPECT_EQ(start(master, {"PupA001"}), 1);
    EXPECT_EQ(start(master, {"PupA001"}), 0) << "a choice seats its player once";
    const Balances charged = backend.BalancesOf(victim);
    EXPECT_EQ(charged.powerUps.at("PupA001"), before.powerUps.at("PupA001") - 1);
    EXPECT_EQ(charged.powerUps.at("PupA002"), before.powerUps.at("PupA002"));
}

TEST(Backend, KilledAmidPurchasesItKeepsEveryAcknowledgedOneAndNoHalfOne) {
    // A trade changes the account alone; a receipt also marks its order as paid.
    constexpr int64_t PRICE = 50, COINS = 1000, RECEIPT_GEMS = 100, BUYERS = 3;
    BackendProcess backend;
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const std::optional<std::string> settings = ReadFile(backend.SettingsFile());
    const std::string storeKey = json::parse(settings.value())["STORE_SIGNING_KEY"];
    const auto receipt = [&](int order) {
        const std::string text = json{{"orderId", std::to_string(order)}, {"productId", "glintrove.gems_1"}}.dump();
        return json{{"iap_product_key", "gems_1"}, {"receipt", text}, {"signature", HmacSha256Hex(storeKey, text)}};
    };

    std::atomic<int64_t> acknowledgedTrades = 0;
    std::atomic<int> orders = 0;
    std::mutex paying;
    std::set<int> acknowledgedOrders;
    std::vector<std::jthread> buyers;
    buyers.reserve(BUYERS);
    for (int buyer = 0; buyer < BUYERS; ++buyer) {
        buyers.emplace_back([&] {
            BackendClient client(backend.SettingsFile());
            for (bool isPaid = true; isPaid;) {
                const int order = orders++;
                if ((isPaid = client.Call(account, "iap_verify", receipt(order))["suc"] == 1)) {
                    const std::lock_guard lock(paying);
                    acknowledgedOrders.insert(order);
                }
                if (isPaid && (isPaid = client.Call(account, "trade", {{"trade_product_key", "coins_1"}})["suc"] == 1))
                    ++acknowledgedTrades;
            }
        });
    }
    for (int waited = 0; acknowledgedTrades < 10 && waited < 60'000; ++waited) std::this_thread::sleep_for(1ms);
    backend.Kill();
    buyers.clear();
    backend.Start();

    // An order whose reply never came may pay now, but only if the backend has no trace of it.
    BackendClient client(backend.SettingsFile());
    for (int order = 0; order < orders; ++order) {
        const bool paysNow = client.Call(account, "iap_verify", receipt(order))["suc"] == 1;
        EXPECT_FALSE(paysNow && acknowledgedOrders.contains(order)) << order;
    }
    const Balances after = backend.BalancesOf(account);
    const int64_t bought = (after.coins - before.coins) / COINS;
    EXPECT_EQ(after.gems, before.gems - bought * PRICE + orders * RECEIPT_GEMS);
    EXPECT_GE(bought, std::max<int64_t>(acknowledgedTrades, 10));
    EXPECT_LE(bought, acknowledgedTrades + BUYERS);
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
