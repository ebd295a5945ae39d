#pragma once

#include "bake/photos/props.h"
#include "data/photos/photo_data.h"

namespace glintrove::bake {

constexpr int PHOTO_SIDE = 1024;
/// The part of a photo that the game shows.
constexpr Area PHOTO_FRAME{41, 86, 942, 852};

/// A difference: the patch that, laid over the photo, shows one prop changed.
struct Piece {
    DIFFICULTY difficulty = DIFFICULTY::EASY;
    /// In the frame. All of it answers to a tap.
    Area cell;
    /// Transparent but for the change and a soft rim.
    Bitmap patch;
};

struct Photo {
    Bitmap picture;
    std::vector<Piece> pieces;
};

/// Paints a photo and finds its differences; the same name always gives the same photo.
/// Fails when it has too few props, or too few changes that can be seen.
Photo ComposePhoto(const std::string& backdropSvg, const PhotoRecipe& recipe);

/// Picks the differences, marking the props that only a piece shows as absent.
std::vector<Piece> ChoosePieces(const Bitmap& backdrop, std::vector<Prop>& props, Random& random);

/// The fine grain and mottling of printed paper. It depends on the place in the frame alone, so patches match.
void AddGrain(Bitmap& picture, glm::vec2 origin);

}  // namespace glintrove::bake
