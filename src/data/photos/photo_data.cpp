/*
 * Converts a photo to and from its packed bytes by way of StoredPhoto, which mirrors the stored
 * layout. One `Fields` overload per type lists its keys and fields, and both Packer and Unpacker
 * walk these lists, recursing from the photo down to numbers and texts. A new field therefore
 * needs one entry in `Fields` to be both written and read. After reading, Unpack cuts the pieces
 * to their stated count and checks their bounds before it returns them.
 */
#include "data/photos/photo_data.h"

#include <algorithm>
#include <cmath>

#include "data/photos/photo_codec.h"

namespace glintrove {
namespace {

using Piece = PhotoData::PhotoPieceData;

/// Fractions that were rounded to floats may overshoot 1 a little.
constexpr float ROUNDING_SLACK = 1e-4F;

/// A list as it is stored: with spare capacity behind its size.
struct StoredList {
    std::vector<Piece> items;
    // How many entries from the front of `items` count; the rest is spare.
    int32_t size = 0;
    // Written as the number of pieces; reading ignores it.
    int32_t version = 0;
};

struct StoredPhoto {
    std::string basePhotoName;
    std::string piecesAtlasName;
    StoredList pieces;
};

/// Each calls `visit(key, field, key, field...)`, which serves both directions.
void Fields(glm::vec2& point, auto visit) {
    visit("x", point.x, "y", point.y);
}

void Fields(Piece::AtlasRect& rect, auto visit) {
    visit("m_XMin", rect.x, "m_YMin", rect.y, "m_Width", rect.width, "m_Height", rect.height);
}

// Stores an enum as a map with the one key "value__". The number passes through a local variable
// so that a visitor can change it; when writing, the assignment back changes nothing.
template <class Enum>
requires std::is_enum_v<Enum>
void Fields(Enum& value, auto visit) {
    auto number = static_cast<int32_t>(value);
    visit("value__", number);
    value = static_cast<Enum>(number);
}

void Fields(Piece& piece, auto visit) {
    visit("difficulty", piece.difficulty, "colliderMode", piece.colliderMode, "colliderVertex", piece.colliderVertex,
          "circleColliderCenter", piece.circleColliderCenter, "circleColliderRadius", piece.circleColliderRadius,
          "pieceName", piece.pieceName, "position", piece.position, "atlasRect", piece.atlasRect);
}

void Fields(StoredList& list, auto visit) {
    visit("_items", list.items, "_size", list.size, "_version", list.version);
}

void Fields(StoredPhoto& photo, auto visit) {
    visit("basePhotoName", photo.basePhotoName, "piecesAtlasName", photo.piecesAtlasName, "answerPiecesData",
          photo.pieces);
}

struct Packer {
    void Write(int32_t& value) { out.Integer(value); }
    void Write(float& value) { out.Float(value); }
    void Write(std::string& text) { out.Text(text); }

    // More specialised than the overload for objects below, so lists never go to `Fields`. The
    // parameters are not const because `Fields` also serves reading.
    template <class T>
    void Write(std::vector<T>& list) {
        out.Array(list.size());
        for (T& element : list) Write(element);
    }

    template <class T>
    void Write(T& object) {
        Fields(object, [this](auto&... keysAndFields) {
            // Keys and fields alternate, so half the arguments is the number of entries: a point
            // passes 4 and is written as a map of 2.
            out.Map(sizeof...(keysAndFields) / 2);
            this->WriteFields(keysAndFields...);
        });
    }

    // Writes one pair and passes on the rest until none is left.
    void WriteFields(const char* key, auto& field, auto&... others) {
        out.Text(key);
        Write(field);
        if constexpr (sizeof...(others) > 0) WriteFields(others...);
    }

    PhotoWriter out;
};

struct Unpacker {
    void Read(int32_t& value) { value = in.Integer(); }
    void Read(std::string& text) { text = in.Text(); }

    void Read(float& value) {
        value = in.Float();
        // A NaN or an infinity is refused here for every float, including those that the bounds
        // check does not look at.
        if (!std::isfinite(value)) throw PhotoFormatError("the photo data holds a number that is not finite");
    }

    template <class T>
    void Read(std::vector<T>& list) {
        list.clear();
        for (size_t left = in.Array(); left > 0; --left) {
            // A nil is a spare slot and adds nothing, so 8 slots with 5 pieces give 5 elements.
            // The list grows only as elements are read, so a count larger than the data ends in an
            // exception and not in one huge allocation.
            if (!in.Nil()) Read(list.emplace_back());
        }
    }

    template <class T>
    void Read(T& object) {
        // Keys may come in any order, and a field whose key is absent keeps its default. A nil in
        // place of the map leaves them all so.
        for (size_t left = in.Map(); left > 0; --left) {
            const std::string_view found = in.Text();
            Fields(object, [&](auto&... keysAndFields) { this->ReadField(found, keysAndFields...); });
        }
    }

    // Compares the found key with each pair in turn. An unknown key ends the reading, since
    // nothing here can skip a value of unknown type.
    void ReadField(std::string_view found, const char* key, auto& field, auto&... others) {
        if (found == key) {
            Read(field);
        } else if constexpr (sizeof...(others) > 0) {
            ReadField(found, others...);
        } else {
            throw PhotoFormatError("the photo data has an unknown field");
        }
    }

    PhotoReader in;
};

// Whether a span, or a point when `length` is 0, lies between 0 and 1. The slack applies only at
// the upper end: 0.75 with length 0.25 passes, with 0.26 it fails.
bool IsWithinUnit(float start, float length = 0) {
    return start >= 0 && length >= 0 && start + length <= 1 + ROUNDING_SLACK;
}

// Only the centre of the piece must lie in the photo, so its image may reach over the edge; the
// atlas rectangle must fit as a whole.
bool IsInBounds(const Piece& piece) {
    const Piece::AtlasRect& rect = piece.atlasRect;
    return IsWithinUnit(piece.position.x) && IsWithinUnit(piece.position.y) && IsWithinUnit(rect.x, rect.width) &&
           IsWithinUnit(rect.y, rect.height);
}

}  // namespace

std::string PhotoData::Pack(const PhotoData& photo) {
    const auto count = static_cast<int32_t>(photo.answerPiecesData.size());
    StoredPhoto stored{photo.basePhotoName, photo.piecesAtlasName, {photo.answerPiecesData, count, count}};
    Packer packer;
    packer.Write(stored);
    // `bytes` is a member of a local, which a plain return would copy.
    return std::move(packer.out.bytes);
}

PhotoData PhotoData::Unpack(std::string_view bytes) {
    StoredPhoto stored;
    Unpacker{PhotoReader(bytes)}.Read(stored);

    std::vector<Piece>& pieces = stored.pieces.items;
    // A negative size turns into a huge number here, so the check below refuses it as well.
    const auto size = static_cast<size_t>(stored.pieces.size);
    if (size > pieces.size()) throw PhotoFormatError("the photo data counts more pieces than it holds");
    // Cut first, so that spare entries are not held to the bounds.
    pieces.resize(size);
    if (!std::all_of(pieces.begin(), pieces.end(), IsInBounds)) {
        throw PhotoFormatError("a piece lies outside its photo or atlas");
    }
    return {std::move(stored.basePhotoName), std::move(stored.piecesAtlasName), std::move(pieces)};
}

}  // namespace glintrove
