#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove::bake {

/// A place on the drawing, from its top left.
struct Point {
    double x = 0;
    double y = 0;
};

/// One of the Wumbles as drawn in `cast/wumbles/`: a pile of pieces, each on a bone of its own.
struct Wumble {
    struct Piece {
        /// Pieces may share a name, and then move alike.
        std::string bone;
        /// Empty for a piece that stays on the ground.
        std::string parent;
        /// The outfit that has the piece; empty for all of them.
        std::string skin;
        /// The mood that brings the piece out; empty for one that shows at rest.
        std::string mood;
        /// What it turns around; by default its middle.
        std::optional<Point> pivot;
        std::string svg;
    };

    std::string name;
    /// Its place in the cast, from 1.
    int number = 0;
    std::vector<std::string> colors;
    /// Emoji of its home.
    std::vector<std::string> scenery;
    Point face;
    Point ground;
    std::vector<Piece> pieces;

    /// Reads a drawing, which may use the definitions and include the symbols of the shared parts.
    static Wumble Read(const std::filesystem::path& drawing, const std::filesystem::path& sharedParts);

    /// A whole SVG document, the size of the drawing.
    std::string Document(std::string_view content) const;

    /// The document of one piece, in its place on the drawing.
    std::string PieceDocument(const Piece& piece) const;

    /// An SVG group of the Wumble standing in an outfit, at rest or "happy" or "sad".
    std::string Figure(std::string_view skin, std::string_view mood = {}) const;

private:
    std::string Styled(std::string_view content) const;

    std::string viewBox;
    std::string style;
    std::string definitions;
};

}  // namespace glintrove::bake
