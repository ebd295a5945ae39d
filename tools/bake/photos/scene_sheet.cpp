/*
 * Reads a sheet line by line into recipes. Lines above the first "photo" fill a common recipe;
 * each photo starts as a copy of it, and the lines below change only that copy. `Apply` carries
 * out one line on whichever recipe is current, so order counts: a zone must exist before the line
 * that gives its props.
 */
#include "bake/photos/scene_sheet.h"

#include <span>

#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

using Words = std::span<const std::string>;

// Cuts at the first separator, so "40-90" gives 40 and 90, and the first of two sizes cannot be
// negative.
glm::vec2 ParsePair(const std::string& word, char separator) {
    const size_t middle = word.find(separator);
    if (middle == std::string::npos) Fail("\"{}\" is not two numbers with '{}' between them", word, separator);
    return {std::stof(word.substr(0, middle)), std::stof(word.substr(middle + 1))};
}

// "ground 5 40-90 0,300 640,300" is five props, 40 pixels at the top and 90 at the bottom, on a
// line between two points.
Zone ParseZone(Words words) {
    const std::map<std::string, Zone::Kind> kinds{{"ground", Zone::Kind::Ground},
                                                  {"shelf", Zone::Kind::Shelf},
                                                  {"water", Zone::Kind::Water},
                                                  {"air", Zone::Kind::Air},
                                                  {"wall", Zone::Kind::Wall}};
    if (words.size() < 5 || !kinds.contains(words[0]))
        Fail("a zone needs a kind, a count, sizes and two points or more");
    const glm::vec2 sizes = ParsePair(words[2], '-');
    Zone zone{kinds.at(words[0]), std::stoi(words[1]), sizes.x, sizes.y};
    for (const std::string& point : words.subspan(3)) zone.outline.push_back(ParsePair(point, ','));
    return zone;
}

std::vector<PropKind> ParseProps(Words words) {
    std::vector<PropKind> props;
    for (const std::string& word : words) {
        // Without a star, `substr` takes the whole word, as `npos` means up to the end.
        const size_t star = word.find('*');
        props.push_back({word.substr(0, star), star == std::string::npos ? 1 : std::stof(word.substr(star + 1))});
    }
    return props;
}

void Apply(PhotoRecipe& photo, const std::string& command, Words words) {
    if (command == "zone" && !words.empty()) {
        // Replaces the zone whole, so a photo that declares a common zone anew must list its props
        // again.
        photo.zones[words[0]] = ParseZone(words.subspan(1));
    } else if (command == "mirror") {
        photo.isMirrored = true;
    } else if (command == "paint" && words.size() % 2 == 0) {
        for (size_t i = 0; i < words.size(); i += 2) photo.paints[words[i]] = words[i + 1];
    } else if (command == "show" || command == "hide") {
        for (const std::string& layer : words) photo.layers[layer] = command == "show";
    } else if (command.ends_with(':')) {
        const auto zone = photo.zones.find(command.substr(0, command.size() - 1));
        if (zone == photo.zones.end()) Fail("there is no zone {}", command);
        zone->second.props = ParseProps(words);
    } else {
        Fail("\"{}\" is not understood", command);
    }
}

}  // namespace

std::vector<PhotoRecipe> ParseSceneSheet(const std::string& text) {
    PhotoRecipe common;
    std::vector<PhotoRecipe> photos;
    for (const SourceLine& line : SplitLines(text)) {
        // `std::stof` and `std::stoi` throw logic errors, which a catch of `std::runtime_error`
        // would miss.
        try {
            if (line.words[0] == "photo" && line.words.size() == 2) {
                photos.emplace_back(common).name = line.words[1];
            } else {
                Apply(photos.empty() ? common : photos.back(), line.words[0], Words(line.words).subspan(1));
            }
        } catch (const std::exception& error) {
            Fail("line {}: {}", line.number, error.what());
        }
    }
    return photos;
}

}  // namespace glintrove::bake
