#pragma once

#include <glm/vec2.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove {

enum class DIFFICULTY { EASY, NORMAL, HARD };

class PhotoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One photo and the differences that were drawn for it. The asset "<photo name>_data" holds it as MessagePack.
struct PhotoData {
    /// The image of one difference, and where it goes.
    struct PhotoPieceData {
        enum class COLLIDER_MODE { CIRCLE, RECTANGLE, POLYGON };

        /// Fractions of the atlas, from its bottom left.
        struct AtlasRect {
            float x = 0;
            float y = 0;
            float width = 0;
            float height = 0;

            bool operator==(const AtlasRect&) const = default;
        };

        DIFFICULTY difficulty = DIFFICULTY::EASY;
        COLLIDER_MODE colliderMode = COLLIDER_MODE::CIRCLE;
        /// The hit outline around the piece's centre, in units of its image's width and height.
        std::vector<glm::vec2> colliderVertex;
        glm::vec2 circleColliderCenter{};
        /// In units of the image's width.
        float circleColliderRadius = 0;
        /// A match's selection names pieces without their photo, so a name should not occur in two photos.
        std::string pieceName;
        /// The centre, as fractions of the displayed photo from its bottom left.
        glm::vec2 position{};
        AtlasRect atlasRect;

        bool operator==(const PhotoPieceData&) const = default;
    };

    std::string basePhotoName;
    std::string piecesAtlasName;
    std::vector<PhotoPieceData> answerPiecesData;

    bool operator==(const PhotoData&) const = default;

    static std::string Pack(const PhotoData& photo);
    /// Throws PhotoFormatError for malformed bytes, and for a piece that lies outside the photo or the atlas.
    static PhotoData Unpack(std::string_view bytes);
};

/// The size at which each copy of a photo is shown, in canvas units. One unit is one pixel of the photo's texture,
/// whose middle is shown, and one pixel of the pieces atlas.
constexpr glm::vec2 PHOTO_DISPLAY_SIZE{942, 852};

}  // namespace glintrove
