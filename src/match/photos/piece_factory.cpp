/*
 * Turns a photo selection into scene objects: a controller for each photo, decoys drawn on both
 * sides, and hunting pieces drawn on one side but tappable on both. Premade pieces are cut from
 * the photo's atlas, while generated ones are stickers or filtered cut-outs of the picture itself.
 * Both kinds are reduced to a Look, which one shared path places, gives a hit shape and a mark,
 * and hands to the photo. The factory keeps running counters into the selection's lists, so photos
 * must be built once each and in the selection's order.
 */
#include "match/photos/piece_factory.h"

#include "data/stored_items.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "match/photos/correct_mark.h"
#include "match/photos/hunting_photo_controller.h"
#include "match/photos/image_utility_helper.h"
#include "match/photos/photo_board.h"
#include "ui/kit/pictures.h"

namespace glintrove {
namespace {

using PieceData = PhotoData::PhotoPieceData;

/// A selection refers to these two by position, so their order is part of the protocol.
constexpr std::array STICKERS{"ladybird", "butterfly", "star", "clover",   "bow", "sweet",
                              "bee",      "bell",      "gem",  "cherries", "key", "leaf"};
constexpr std::array FILTERS{PictureFilter::Mirror, PictureFilter::Swirl, PictureFilter::Bulge, PictureFilter::Mosaic};

// A floor for circles only, so that small pieces can still be hit; boxes and polygons keep their
// size.
constexpr float MIN_HIT_RADIUS = CANVAS_UNITS_PER_WORLD_UNIT;
constexpr float MIN_MARK_SIZE = 2 * CANVAS_UNITS_PER_WORLD_UNIT;

Sprite Sticker(size_t index) {
    // An index past the end throws std::out_of_range.
    return Sprite::Named(std::string("match/stickers/") + STICKERS.at(index));
}

Rect ToRect(const NetRect& rect) {
    return {rect.xMin, rect.yMin, rect.width, rect.height};
}

// Premade shapes are stored as fractions of the piece's size: on a piece of 200 by 100, the vertex
// (0.5, -0.5) becomes (100, -50). The object must have its size before this runs.
void AddHitShape(Object& object, const PieceData* premade) {
    const Vec2 size = object.sizeDelta;
    if (!premade) {
        object.Add<BoxCollider>().size = size;
    } else if (premade->colliderMode == PieceData::COLLIDER_MODE::CIRCLE) {
        auto& circle = object.Add<CircleCollider>();
        // The radius scales with the width alone: 0.25 on a piece 200 wide gives 50, unless the
        // floor is higher.
        circle.radius = std::max(premade->circleColliderRadius * size.x, MIN_HIT_RADIUS);
        circle.offset = premade->circleColliderCenter * size;
    } else {
        auto& polygon = object.Add<PolygonCollider>();
        for (const Vec2& vertex : premade->colliderVertex) polygon.points.push_back(vertex * size);
    }
}

}  // namespace

size_t PieceFactory::StickerCount() {
    return STICKERS.size();
}

size_t PieceFactory::FilterCount() {
    return FILTERS.size();
}

PieceStock PieceFactory::Stock(int channelIndex) {
    // The counts come from the same arrays that the choices index later, so a choice made from
    // this stock stays in range.
    PieceStock stock{{}, static_cast<int>(FILTERS.size()), FilterPieceSide(channelIndex)};
    for (size_t i = 0; i < STICKERS.size(); ++i) stock.stickerSizes.push_back(Sticker(i).Size());
    return stock;
}

HuntingPhotoController& PieceFactory::BuildNextPhoto(const LoadedPhoto& loaded) {
    auto& photo = Instantiate(Make<HuntingPhotoController>().Named(loaded.data.basePhotoName), &board.GetObject());
    photo.photoName = loaded.data.basePhotoName;
    photo.photo = Sprite::Of(loaded.picture);
    // Cuts the picture to the display size around its centre; a smaller picture keeps its whole
    // region.
    photo.photo.region = photo.photo.region.Intersection(Rect::Around(photo.photo.region.Centre(), PHOTO_DISPLAY_SIZE));
    // The files go along with the textures, so the photo can drop its pictures and decode them
    // again.
    photo.SetPictures(PhotoPictures(loaded.files, {loaded.picture, loaded.atlas}));

    const auto find = [&](const std::string& name) {
        return FindItem(loaded.data.answerPiecesData, &PieceData::pieceName, name);
    };
    for (const std::string& name : selection.extraAttachPieceNames) {
        // A name that the photo's data lacks is skipped without a message.
        if (const PieceData* piece = find(name)) CreateDecoy(photo, PremadeLook(loaded, *piece));
    }
    for (size_t i = 0; i < selection.selectedPieceNames.size(); ++i) {
        if (const PieceData* piece = find(selection.selectedPieceNames[i])) {
            // Names and sides are parallel lists, so the side is read at the name's own position
            // even after a skipped name.
            CreateHuntingPiece(photo, PremadeLook(loaded, *piece), selection.selectedPieceSides[i], piece);
        }
    }
    // An empty list means no generated pieces in the whole match; otherwise there must be an entry
    // for each photo.
    const int32_t generated = selection.generatedPieceCount.empty() ? 0 : selection.generatedPieceCount[photosBuilt];
    for (int32_t i = 0; i < generated; ++i) CreateGeneratedHuntingPiece(photo, loaded);
    ++photosBuilt;
    return photo;
}

PieceFactory::Look PieceFactory::PremadeLook(const LoadedPhoto& loaded, const PieceData& piece) {
    Sprite sprite = Sprite::Of(loaded.atlas);
    // The intersection keeps the cut inside the atlas when the stored rectangle reaches past its
    // edge.
    sprite.region = sprite.region.Intersection(ToRect(AtlasPixels(piece, loaded.atlas->Size())));
    return {piece.pieceName, sprite, CreateRectByPieceAtlas(piece, loaded.atlas->Size()), true};
}

void PieceFactory::CreateGeneratedHuntingPiece(HuntingPhotoController& photo, const LoadedPhoto& loaded) {
    // The index runs on across photos: with counts of 2 and 3, the first photo takes entries 0 and
    // 1, the second 2 to 4.
    const size_t index = generatedBuilt++;
    const auto choice = static_cast<size_t>(selection.generatedRefIndexs[index]);
    Look look{fmt::format("generated_{}", index), {}, selection.generatedPieceRects[index]};
    if (selection.generatedPieceEffectTypes[index] == ATTACH_PIECE) {
        look.sprite = Sticker(choice);
    } else {
        // The filter works on the picture's pixels, so the loaded photo must still hold its
        // picture here.
        look.sprite =
            Sprite::Of(ImageUtilityHelper::VisiblyFiltered(look.rect, loaded.picture->Pixels(), FILTERS[choice]));
        // The piece takes the size of the cut-out, so that the sprite is not stretched and the hit
        // shape and mark fit what is seen.
        look.rect.width = look.sprite.region.width;
        look.rect.height = look.sprite.region.height;
    }
    // Without premade data the piece gets a box to hit and keeps the controller's default
    // difficulty.
    CreateHuntingPiece(photo, look, selection.generatedSides[index], nullptr);
}

Node PieceFactory::Place(const Look& look, bool isDrawn) {
    const Vec2 centre = ToRect(look.rect).Centre();
    // The undrawn copy has the same name, place and size but no picture, so the side that lacks
    // the piece can be tapped at the same spot.
    const Node node = isDrawn ? Node(Picture().Set(&Image::sprite, look.sprite)) : Group();
    return node.Named(look.name).At(centre.x, centre.y).Size(look.rect.width, look.rect.height);
}

void PieceFactory::Adopt(HuntingPhotoController& photo, Object& object, const Look& look) {
    photo.Adopt(object);
    // Only atlas images are registered with the photo; stickers and filtered cut-outs have sprites
    // of their own.
    if (Image* image = object.Get<Image>(); image && look.isFromAtlas) photo.AddAtlasImage(*image);
}

void PieceFactory::CreateDecoy(HuntingPhotoController& photo, const Look& look) {
    // Drawn alike on both sides, a decoy is no difference to find.
    for (const auto& copy : {board.rightPhoto, board.leftPhoto}) {
        Adopt(photo, Instantiate(Place(look, true), &copy->GetObject()), look);
    }
}

void PieceFactory::CreateHuntingPiece(HuntingPhotoController& photo, const Look& look, int32_t side,
                                      const PieceData* premade) {
    // Both copies share one number, so a tap on either side names the same piece. Numbers follow
    // the order of creation, which therefore must not differ between clients.
    const int32_t pieceID = nextPieceID++;
    const Vec2 centre = ToRect(look.rect).Centre();
    // The mark is a square on the shorter side: a piece of 300 by 120 gets 120, unless the minimum
    // is larger.
    const float markSize = std::max(std::min(look.rect.width, look.rect.height), MIN_MARK_SIZE);
    for (const bool isLeft : {false, true}) {
        // True for exactly one of the two passes; a side other than LEFT_SIDE counts as right.
        const Node node = Place(look, isLeft == (side == LEFT_SIDE)).Tagged(HuntingPieceController::TAG);
        auto& piece = Instantiate(node.With<HuntingPieceController>(),
                                  &(isLeft ? board.leftPhoto : board.rightPhoto)->GetObject());
        AddHitShape(piece.GetObject(), premade);
        piece.pieceID = pieceID;
        if (premade) piece.difficulty = premade->difficulty;
        piece.correctMark =
            &Instantiate(Compose<CorrectMark>().Named(look.name + " mark").At(centre.x, centre.y).Size(markSize),
                         isLeft ? board.leftCorrectMarkParent : board.rightCorrectMarkParent);
        photo.AddHuntingPieces(piece);
        Adopt(photo, piece.GetObject(), look);
        // The marks hang under parents of their own, so the photo has to be given them separately.
        photo.Adopt(piece.correctMark->GetObject());
    }
}

}  // namespace glintrove
