#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace glintrove::bake {

/// A kind of prop: an emoji, and its size relative to what is usual in its zone.
struct PropKind {
    std::string emoji;
    float scale = 1;
};

/// A part of a backdrop where props of certain kinds belong.
struct Zone {
    /// Props stand on the ground or a shelf with a shadow, swim in a ring of ripples, fly askew, or hang straight.
    enum class Kind { Ground, Shelf, Water, Air, Wall };

    Kind kind = Kind::Ground;
    int count = 0;
    /// The size of a prop at the zone's top and at its bottom, in pixels.
    float farSize = 0, nearSize = 0;
    /// Where their feet may be (their middles, in the air and on a wall): a polygon, or the two ends of a line.
    std::vector<glm::vec2> outline;
    std::vector<PropKind> props;
};

/// One photo: a backdrop in its own colours and set pieces, with its own props.
struct PhotoRecipe {
    std::string name;
    bool isMirrored = false;
    /// The fill of each class of the backdrop that is repainted.
    std::map<std::string, std::string> paints;
    /// The backdrop's classes that are shown (true) or hidden.
    std::map<std::string, bool> layers;
    std::map<std::string, Zone> zones;
};

/// Reads the photos of one backdrop; `content/photos/README.md` describes the format. Fails with the line of a mistake.
std::vector<PhotoRecipe> ParseSceneSheet(const std::string& text);

}  // namespace glintrove::bake
