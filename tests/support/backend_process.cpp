/*
 * Runs the real backend as a child process and calls its API over HTTPS with signed requests.
 * Starting it yields a settings file, from which the client takes the address and signing values
 * and HttpsPort the port. Accounts are made by a second run of the same program on the same data
 * folder. Stop doubles as a check: the backend must exit with 0 and have logged no error.
 */
#include "support/backend_process.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>

#include "backend/api/game_api.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace glintrove {

using namespace std::chrono_literals;
using nlohmann::json;

struct BackendClient::Connection {
    httplib::Client https;
    backend::SigningValues signing;
};

BackendClient::BackendClient(const std::filesystem::path& settingsFile) {
    // Writing to a connection that the backend has closed would otherwise end the whole test
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    const json settings = json::parse(ReadFile(settingsFile).value());
    // Cuts off the last part of the path, because the client takes only scheme, host and port.
    // Call adds the path itself.
    const std::string api = settings["RPC_SERVER_BASE_URL"];
    connection = std::make_unique<Connection>(
        Connection{httplib::Client(api.substr(0, api.rfind('/'))), {settings["RPC_TS_DIFF"], settings["RPC_SA"]}});
    connection->https.enable_server_certificate_verification(false);
    connection->https.set_keep_alive(true);
    connection->https.set_tcp_nodelay(true);
    connection->https.set_read_timeout(60s);
}

// Defined here because deleting a Connection needs its full definition, which the header lacks.
BackendClient::~BackendClient() = default;

json BackendClient::Call(const TestAccount& account, const std::string& method, json arguments) {
    const int64_t now = std::time(nullptr);
    arguments["user_id"] = account.id;
    arguments["user_token"] = account.token;
    arguments["client_ts"] = now;
    // The body is written out once, so that the signature covers exactly the bytes sent, and it
    // uses the same time as "client_ts".
    const std::string body = arguments.dump();
    const auto reply = connection->https.Post("/api/" + method, {{"cs", connection->signing.Sign(body, now)}}, body,
                                              "application/json");
    return reply && reply->status == 200 ? json::parse(reply->body) : json();
}

double MemoryMib(int processId, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    for (std::string name; status >> name;) {
        // Names in the file end in a colon, so "VmHWM" matches "VmHWM:" but no longer name. The
        // figure is in KiB: 20480 gives 20. A process that is gone, or a field not found, gives 0.
        if (double kib = 0; name.starts_with(field) && name.size() == field.size() + 1 && status >> kib) {
            return kib / 1024;
        }
    }
    return 0;
}

BackendProcess::BackendProcess() {
    Start();
}

BackendProcess::~BackendProcess() {
    Stop();
}

TestAccount BackendProcess::AddAccount(const std::string& preset) {
    Process adding({ProgramFolder() / "glintrove-backend", "--data", folder.path, "add-account", "--preset", preset},
                   {.isPiped = true});
    const json printed = json::parse(adding.ReadLine(60s).value());
    adding.Wait(60s);
    return {printed["user_id"], printed["user_token"], printed["transfer_code"]};
}

uint16_t BackendProcess::HttpsPort() const {
    const std::string root = json::parse(ReadFile(SettingsFile()).value())["APP_SERVER_BASE_URL"];
    // The number ends at the first character that isn't a digit, so a slash after the port does no
    // harm.
    return static_cast<uint16_t>(std::stoi(root.substr(root.rfind(':') + 1)));
}

void BackendProcess::Stop() {
    // Lets the destructor run after a Stop or a Kill.
    if (!process) return;
    process->Signal(SIGTERM);
    const std::optional<int> exitCode = process->Wait(60s);
    // Read after the exit, when the log is complete.
    const std::string log = ReadFile(folder.LogFile()).value_or("");
    EXPECT_EQ(exitCode, 0) << log;
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("[error]")));
    process.reset();
}

// Needs a running backend, and checks neither exit code nor log.
void BackendProcess::Kill() {
    process->Signal(SIGKILL);
    process.reset();
}

void BackendProcess::Start() {
    process = folder.StartBackend();
}

json BackendProcess::Call(const TestAccount& account, const std::string& method, const json& arguments) const {
    return BackendClient(SettingsFile()).Call(account, method, arguments);
}

json BackendProcess::Record(const TestAccount& account, const std::string& key) const {
    // A failed call gives null, on which at() throws, so the test stops here.
    return Call(account, "data_get", {{"data", {{key, ""}}}}).at("data").at(0).at("data");
}

Balances BackendProcess::BalancesOf(const TestAccount& account) const {
    const auto counts = [&](const char* key, const char* idName, const char* countName) {
        std::map<std::string, int64_t> found;
        for (const json record = Record(account, key); const json& item : record["items"])
            found[item[idName]] = item[countName];
        return found;
    };
    const json status = Record(account, "status");
    // The values fill the members of Balances by position, so both orders must stay the same.
    return {status["coin"],
            status["credit"],
            status["level"],
            status["stamina"],
            counts("user_item", "item_id", "qty"),
            counts("user_power_up", "power_up_id", "qty"),
            counts("user_character", "character_id", "level"),
            counts("user_skill", "skill_id", "level"),
            counts("user_stage", "stage_id", "star")};
}

}  // namespace glintrove
