/*
 * Answers typed reads from one shared table, which starts with built-in values and over which Load
 * lays a settings file. A read tries the key with the environment prefix first and the plain key
 * second, unless it is told to ignore the environment. Load has to run before the reads that
 * depend on the file.
 */
#include "core/general_config.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>

#include "core/json/json.h"
#include "engine/scene/shared.h"
#include "platform/files.h"
#include "platform/http/http_client.h"

namespace glintrove::GeneralConfig {
namespace {

constexpr char ENVIRONMENT_KEY[] = "[LIVE]";

struct BuildSettings {
    std::unordered_map<std::string, Value> table = {
        {"DEBUG", 1},
        {"[LIVE]DEBUG", 0},
        {"ASSET_SOURCE", "Local"},
        {"PROJECT_CODE", "GR"},
        {"APP_VERSION", "1.1.0"},
        {"DATA_VERSION", "1.1.0"},
        {"MIN_DATA_VERSION", "1.1.0"},
        {"DOWNLOAD_SERVER_PUBLIC_KEY_HASH", ""},
        {"HTTP_REQUEST_TIMEOUT", 15},
        {"RPC.REQUEST_TIMEOUT", 15},
        {"RPC.EXCHANGE_TIMEOUT", 30},
        {"Tracking.KOVA.TrackingServerBaseURL", ""},
        {"DLC.ZIP_FILE_NAME", "data.7z"},
        {"DLC.ASSET_MAPPING_DB", "AssetMapping.db"},
        {"DLC.DLC_FOLDER", "/dlc/"},
        {"NETWORL_CHECK_RETRY", 5},
        {"NETWORL_CHECK_INTERVAL", 60},
        {"NETWORL_CHECK_INTERVAL_WIFI", 60},
    };
};

// Narrows a JSON value to the two kinds that a setting may have: a fraction, a flag or 5000000000
// throws, and the message names the key.
Value ToValue(const JsonMember& member) {
    if (const auto* text = member.value.As<std::string>()) return *text;
    const auto* number = member.value.As<int64_t>();
    if (number && std::in_range<int32_t>(*number)) return static_cast<int32_t>(*number);
    throw JsonError(fmt::format("\"{}\" is neither a text nor a 32-bit whole number", member.name));
}

void Merge(const JsonValue& document) {
    const auto* object = document.As<JsonObject>();
    if (!object) throw JsonError("it is not a JSON object");

    auto& table = Shared<BuildSettings>().table;
    for (const JsonMember& member : object->Members()) {
        // The JSON reader adds this member to the objects it parses, so it is no setting.
        if (member.name == JsonObject::SOURCE) continue;
        table[member.name] = ToValue(member);
        // The built-in prefixed value would otherwise still win: a file that only sets DEBUG to 1
        // makes IsDebug true because the built-in 0 is erased. Asking the document for the twin
        // makes the order of the two in the file irrelevant.
        if (!object->Find(ENVIRONMENT_KEY + member.name)) table.erase(ENVIRONMENT_KEY + member.name);
    }
}

}  // namespace

void Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("Cannot read the settings file {}", file.string()));
    try {
        Merge(Json::Deserialize(*text));
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("Cannot use the settings file {}: {}", file.string(), error.what()));
    }
    // Has to follow the merge, which is what brings in the file's certificate.
    Shared<HttpClient>().TrustAuthority(GetSettingAsString("CA_CERTIFICATE"));
}

Value GetSettingValue(const std::string& path, Value defaultValue, bool ignoreEnvironment) {
    const auto& table = Shared<BuildSettings>().table;
    auto found = ignoreEnvironment ? table.end() : table.find(ENVIRONMENT_KEY + path);
    if (found == table.end()) found = table.find(path);
    if (found == table.end()) return defaultValue;
    return found->second;
}

std::string GetSettingAsString(const std::string& path, std::string defaultValue, bool ignoreEnvironment) {
    // The empty default makes a missing key look like a value of another type, so both end in
    // defaultValue.
    const Value value = GetSettingValue(path, {}, ignoreEnvironment);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return defaultValue;
}

int64_t GetSettingAsLong(const std::string& path, int32_t defaultValue) {
    const Value value = GetSettingValue(path);
    const auto* number = std::get_if<int32_t>(&value);
    return number ? *number : defaultValue;
}

bool IsDebug() {
    return GetSettingAsLong("DEBUG") == 1;
}

}  // namespace glintrove::GeneralConfig
