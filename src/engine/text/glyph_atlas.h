#pragma once

#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace glintrove {

/// Every glyph drawn so far, at the sizes it was drawn at, packed into a few textures.
class GlyphAtlas {
public:
    struct Entry {
        /// Empty for a blank.
        Sprite sprite;
        /// From the pen's place on the baseline, in fractions of the font size.
        Rect bounds;
    };

    /// With `outlinePixels` above zero, the glyph grown by that much.
    const Entry& Get(const Font::Glyph& glyph, int pixelSize, int outlinePixels);

    /// Between frames: starts afresh when resizing the window has left too many sizes behind.
    void ResetWhenCrowded();
    /// Lets go of every glyph, for a new scene to pack only those that it draws.
    void StartAfresh();
    /// Entries are valid while this stays the same.
    int Generation() const { return generation; }

private:
    Sprite Pack(const Bitmap& bitmap);

    std::unordered_map<const Font*, std::unordered_map<uint64_t, Entry>> entries;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int generation = 1;
};

}  // namespace glintrove
