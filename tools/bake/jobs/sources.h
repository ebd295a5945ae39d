#pragma once

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove::bake {

/// Gives up on the current job, with a reason for the author of its source.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// The files below a folder in name order, all of them or those with an extension such as ".svg".
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, std::string_view extension = {});

std::string ReadSource(const std::filesystem::path& file);
nlohmann::ordered_json ReadJsonSource(const std::filesystem::path& file);

/// A file's path below a folder, as job names and output paths spell it.
std::string PathBelow(const std::filesystem::path& folder, const std::filesystem::path& file);

/// A line of a plain-text source, split at white space.
struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

/// The lines of a text, without blank ones and comments (lines that start with '#').
std::vector<SourceLine> SplitLines(const std::string& text);

}  // namespace glintrove::bake
