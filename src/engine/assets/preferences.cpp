/*
 * Keeps typed key-value settings in memory, read from a JSON file at construction and written back
 * by `Save` when something has changed.
 */
#include "engine/assets/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace glintrove {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    const std::optional<std::string> text = ReadFile(this->file);
    if (!text) return;

    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // check below.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Warn("{} is damaged; the preferences start afresh", this->file.string());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Other types, such as booleans and arrays, are left out.
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

void Preferences::Set(const std::string& key, Value value) {
    // `HasKey` must come first, because `values[key]` would create the entry.
    isChanged |= !HasKey(key) || values[key] != value;
    values[key] = std::move(value);
}

void Preferences::DeleteAll() {
    values.clear();
    isChanged = true;
}

void Preferences::Save() {
    if (!std::exchange(isChanged, false)) return;
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Invalid UTF-8 is replaced; by default `dump` would throw on it.
    WriteFile(file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace glintrove
