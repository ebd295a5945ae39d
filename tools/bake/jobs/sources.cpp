/*
 * Finds and reads the sources that jobs bake, and turns trouble with them into exceptions worded
 * for the author of the source. Their text goes on as a string, as JSON or as numbered lines of
 * words. The functions share no state.
 */
#include "bake/jobs/sources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/files.h"

namespace glintrove::bake {

namespace fs = std::filesystem;

std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder counts as one without sources; the iterator would throw for it.
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !isHidden && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order, so unsorted results could differ between machines.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) Fail("cannot read {}", file.string());
    return std::move(*bytes);
}

nlohmann::ordered_json ReadJsonSource(const fs::path& file) {
    // A failed read passes through with its own reason, since the catch matches only the JSON
    // library's exceptions.
    try {
        return nlohmann::ordered_json::parse(ReadSource(file));
    } catch (const nlohmann::json::exception& error) {
        Fail("{} is not JSON: {}", file.filename().string(), error.what());
    }
}

std::string PathBelow(const fs::path& folder, const fs::path& file) {
    return file.lexically_relative(folder).generic_string();
}

std::vector<SourceLine> SplitLines(const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    std::string line;
    // Skipped lines count too, so that errors name the line an editor shows.
    for (int number = 1; std::getline(stream, line); ++number) {
        std::istringstream wordStream(line);
        std::vector<std::string> words(std::istream_iterator<std::string>(wordStream), {});
        // The first word decides: an indented "# note" is a comment, but in "a #b" the "#b" stays
        // a word.
        if (!words.empty() && !words.front().starts_with('#')) lines.push_back({number, std::move(words)});
    }
    return lines;
}

}  // namespace glintrove::bake
