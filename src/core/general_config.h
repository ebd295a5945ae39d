#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

/// The build settings: a table of integers and texts. A key prefixed "[LIVE]" overrides the plain key, unless a read
/// ignores the environment. Addresses, pins and signing values are not built in: they come from the settings file.
namespace glintrove::GeneralConfig {

using Value = std::variant<std::monostate, int32_t, std::string>;

/// Lays the members of a flat JSON object over the built-in table. A plain key given without its "[LIVE]" twin
/// holds in both environments, and unpinned requests trust the PEM text of "CA_CERTIFICATE" from now on.
/// Throws `std::runtime_error` with a line for the player when the file is unusable.
void Load(const std::filesystem::path& file);

Value GetSettingValue(const std::string& path, Value defaultValue = {}, bool ignoreEnvironment = false);

/// The typed reads convert nothing: a value of another type yields the default.
std::string GetSettingAsString(const std::string& path, std::string defaultValue = {}, bool ignoreEnvironment = false);
int64_t GetSettingAsLong(const std::string& path, int32_t defaultValue = 0);

bool IsDebug();

}  // namespace glintrove::GeneralConfig
