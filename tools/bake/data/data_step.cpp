/*
 * Plans the jobs that turn a content folder into the server's texts and tables, the client's
 * configuration and the shipped database. Sources are listed while planning, but they are read
 * when a job's `make` runs, so each lambda carries its own copies of the paths. The text files
 * share one job because their keys must be unique across files and each output mixes them. Tables
 * and configuration get a job per file, so that a change redoes just that copy.
 */
#include "bake/data/data_step.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>

#include "bake/data/shipped_database.h"
#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

/// In the order of a text's translations in its source.
constexpr std::array LANGUAGES = {"en", "zh-TW", "zh-CN"};

/// A key's translations, and the file that holds them.
struct Text {
    std::vector<std::string> translations;
    std::string file;
};

// The count must match `LANGUAGES`, because `BakeTexts` later indexes the list by language without
// a check. A key with two strings, or with a number among its three values, is refused.
bool IsTranslationList(const nlohmann::ordered_json& value) {
    return value.is_array() && value.size() == LANGUAGES.size() &&
           std::all_of(value.begin(), value.end(), [](const auto& text) { return text.is_string(); });
}

std::map<std::string, Text> ReadTexts(const std::vector<fs::path>& files) {
    std::map<std::string, Text> texts;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const nlohmann::ordered_json source = ReadJsonSource(file);
        for (const auto& [key, value] : source.items()) {
            if (!IsTranslationList(value))
                Fail("{}: \"{}\" needs one text each for {}", name, key, fmt::join(LANGUAGES, ", "));
            // An `emplace` on a known key leaves the first entry in place, so `text` then points
            // to the file that had the key earlier, and the message can name both.
            const auto [text, isNew] = texts.emplace(key, Text{value.get<std::vector<std::string>>(), name});
            if (!isNew) Fail("{}: \"{}\" is already in {}", name, key, text->second.file);
        }
    }
    return texts;
}

std::vector<Output> BakeTexts(const std::vector<fs::path>& files) {
    const std::map<std::string, Text> texts = ReadTexts(files);
    std::vector<Output> outputs;
    for (size_t language = 0; language < LANGUAGES.size(); ++language) {
        nlohmann::json table = nlohmann::json::object();
        for (const auto& [key, text] : texts) table[key] = text.translations[language];
        outputs.push_back({fmt::format("server/texts/{}.json", LANGUAGES[language]), table.dump()});
    }
    nlohmann::json english = nlohmann::json::array();
    // The front translation is the English one because "en" leads `LANGUAGES`.
    for (const auto& [key, text] : texts) english.push_back({{"key", key}, {"text", text.translations.front()}});
    outputs.push_back(
        {"resources/GeneralStorage.db", ShippedDatabase({{"text/en", nlohmann::json{{"items", english}}.dump()}})});
    return outputs;
}

/// Copies each file of a folder; a JSON file is checked and made compact.
void PlanCopies(Jobs& jobs, const fs::path& content, const std::string& from, const std::string& to) {
    for (const fs::path& file : FindSources(content / from)) {
        const std::string path = fmt::format("{}/{}", to, PathBelow(content / from, file));
        // Named from the content folder, not from `from`, so that a table and a configuration file
        // with equal file names still give jobs with different names, as the baker demands.
        jobs.push_back({.name = PathBelow(content, file), .code = {"data"}, .inputs = {file}, .make = [=] {
                            return std::vector<Output>{
                                {path, file.extension() == ".json" ? ReadJsonSource(file).dump() : ReadSource(file)}};
                        }});
    }
}

}  // namespace

Jobs PlanData(const fs::path& content) {
    const std::vector<fs::path> texts = FindSources(content / "texts", ".json");
    Jobs jobs = {{.name = "texts", .code = {"data"}, .inputs = texts, .make = [=] { return BakeTexts(texts); }}};
    PlanCopies(jobs, content, "tables", "server/tables");
    PlanCopies(jobs, content, "config", "resources/config");
    return jobs;
}

}  // namespace glintrove::bake
