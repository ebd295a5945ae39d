#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "platform/digest.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "support/backend_process.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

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

/// The ports of the HTTPS side and of the rooms, as the settings give them to clients.
std::pair<int, int> PortsOf(const BackendProcess& backend) {
    const std::string rooms = json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    return {backend.HttpsPort(), std::stoi(rooms.substr(rooms.rfind(':') + 1))};
}

/// A socket of `type` that holds a port of 127.0.0.1 as a listening server does.
struct HeldPort {
    HeldPort(int type, int port) : socket(::socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << port;
        if (type == SOCK_STREAM) listen(socket, 1);
    }
    ~HeldPort() { close(socket); }
    int socket;
};

TEST(Backend, ServesOnPortsThatNoOutgoingConnectionIsGivenSoThatItComesBackOnThem) {
    // Any connection of the machine may be given a port of this range, and keeps it for a minute after it closed.
    int outgoingFirst = 0, outgoingLast = 0;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> outgoingFirst >> outgoingLast;
    ASSERT_GT(outgoingLast, 0);
    const auto isOutgoing = [&](int port) { return port >= outgoingFirst && port <= outgoingLast; };

    BackendProcess backend;
    const auto [web, rooms] = PortsOf(backend);
    EXPECT_FALSE(isOutgoing(web)) << web;
    EXPECT_FALSE(isOutgoing(rooms)) << rooms;
    backend.Stop();
    backend.Start();
    EXPECT_EQ(PortsOf(backend), std::pair(web, rooms));

    // Another server took them meanwhile: the backend serves elsewhere, and tells its clients where.
    backend.Stop();
    {
        const HeldPort heldWeb(SOCK_STREAM, web), heldRooms(SOCK_DGRAM, rooms);
        backend.Start();
    }
    const auto [movedWeb, movedRooms] = PortsOf(backend);
    EXPECT_NE(movedWeb, web);
    EXPECT_NE(movedRooms, rooms);
    EXPECT_FALSE(isOutgoing(movedWeb)) << movedWeb;
    EXPECT_FALSE(isOutgoing(movedRooms)) << movedRooms;
    EXPECT_EQ(BackendClient(backend.SettingsFile()).Call({}, "data_get", {{"data", {{"initial", ""}}}})["suc"], 1);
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
