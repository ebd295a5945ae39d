#include "backend/backend.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace glintrove::backend {
namespace {

/// The address to give to clients: the one listened on or, for all of them, the first that faces a network.
std::string HostOf(const std::string& listenAddress) {
    in_addr address{};
    if (inet_pton(AF_INET, listenAddress.c_str(), &address) != 1)
        throw std::runtime_error(listenAddress + " is not an IPv4 address");
    if (address.s_addr != INADDR_ANY) return listenAddress;

    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* next = first; next; next = next->ifa_next) {
        const bool facesNetwork = (next->ifa_flags & IFF_RUNNING) && !(next->ifa_flags & IFF_LOOPBACK);
        if (facesNetwork && next->ifa_addr && next->ifa_addr->sa_family == AF_INET) {
            return inet_ntoa(reinterpret_cast<const sockaddr_in*>(next->ifa_addr)->sin_addr);
        }
    }
    return "127.0.0.1";
}

/// The ports that the system gives to outgoing connections. One of them that a backend let go can be held by any
/// connection of the machine when the backend starts again, in its wait after the close as well, for a minute.
std::pair<int, int> PortsOfOutgoingConnections() {
    std::pair<int, int> range{32768, 60999};
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> range.first >> range.second;
    return range;
}

/// A port that was asked for must be free; the last run's is only preferred. Otherwise the backend picks one that no
/// outgoing connection is given, so that it finds it free again when it starts anew and its clients find it there.
void Bind(uint16_t asked, uint16_t earlier, const std::function<void(uint16_t)>& bind) {
    if (asked != 0) return bind(asked);
    const auto tryBind = [&](int port) {
        try {
            bind(static_cast<uint16_t>(port));
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    if (earlier != 0 && tryBind(earlier)) return;

    constexpr int FIRST_FREE = 1024, LAST = 65535, TRIES = 64;
    const auto [outgoingFirst, outgoingLast] = PortsOfOutgoingConnections();
    const int below = std::max(outgoingFirst - FIRST_FREE, 0), above = std::max(LAST - outgoingLast, 0);
    std::mt19937 random{std::random_device{}()};
    for (int tries = 0; below + above > 0 && tries < TRIES; ++tries) {
        const int pick = std::uniform_int_distribution(0, below + above - 1)(random);
        if (tryBind(pick < below ? FIRST_FREE + pick : outgoingLast + 1 + pick - below)) return;
    }
    bind(0);
}

void Write(const std::filesystem::path& file, const std::string& text) {
    if (!WriteFile(file, text, FileAccess::OwnerOnly)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

Backend::Backend(const BackendFolder& folder, const Options& options) {
    const std::string host = HostOf(options.listenAddress);
    ownership = FileLock::Try(folder.OwnerLock(), FileLock::Kind::Exclusive);
    if (!ownership) throw std::runtime_error("Another backend is using " + folder.path.string());
    std::filesystem::remove(folder.SettingsFile());

    const std::filesystem::path portsFile = folder.path / "ports";
    uint16_t webPort = 0, roomPort = 0;
    std::istringstream(ReadFile(portsFile).value_or("")) >> webPort >> roomPort;
    const Identity identity(folder.path, host);
    Bind(options.port, webPort, [&](uint16_t port) { web.emplace(identity, options.listenAddress, port); });
    Bind(options.port, roomPort, [&](uint16_t port) { rooms.emplace(options.listenAddress, port); });
    Write(portsFile, fmt::format("{} {}\n", web->Port(), rooms->Port()));

    const std::string root = fmt::format("https://{}:{}", host, web->Port());
    catalogue.emplace(ContentFolder() / "server", Addresses{root + "/api", root + "/assets"});
    database.emplace(folder.DatabaseFile());
    api.emplace(*catalogue, *database, identity.signing);
    api->rooms = &*rooms;
    if (int version = 0; std::ifstream(folder.DataVersionFile()) >> version && version > 0) api->dataVersion = version;
    web->Serve(*api, ContentFolder() / "bundles");

    WriteClientSettings(folder, host, identity);
    serving = FileLock::Wait(folder.ServingLock(), FileLock::Kind::Exclusive);
    Log::Info("Serving at {}; clients use {}", root, folder.SettingsFile().string());
}

void Backend::WriteClientSettings(const BackendFolder& folder, const std::string& host,
                                  const Identity& identity) const {
    const std::string root = fmt::format("https://{}:{}", host, web->Port());
    Json settings = {
        {"APP_SERVER_BASE_URL", root + "/"},
        {"RPC_SERVER_BASE_URL", root + "/api"},
        {"DATA_SERVER_BASE_URL", root + "/api"},
        {"APP_SERVER_PUBLIC_KEY_HASH", identity.pin},
    };
    for (const Json plain = settings; const auto& [key, value] : plain.items()) settings["[LIVE]" + key] = value;
    settings["RPC_TS_DIFF"] = identity.signing.timeDifference;
    settings["RPC_SA"] = identity.signing.salt;
    settings["STORE_SIGNING_KEY"] = identity.signing.storeKey;
    settings["CA_CERTIFICATE"] = identity.certificatePem;
    settings["ROOM_SERVER_ADDRESS"] = fmt::format("{}:{}", host, rooms->Port());
    Write(folder.SettingsFile(), settings.dump(4) + '\n');
}

}  // namespace glintrove::backend
