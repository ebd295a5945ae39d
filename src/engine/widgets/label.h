#pragma once

#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace glintrove {

/// The look of lettering beyond its font and colour. Lengths are fractions of the font size.
struct TextMaterial {
    Color outlineColor = BLACK;
    float outlineWidth = 0;
    /// How far the outline also drops below the letters.
    float shadowDepth = 0;
};

/// Rich text in its object's rectangle, which it shrinks to fit, and shortens when asked to. Along an axis that was
/// given no size, the rectangle follows the text instead. It is laid out again only when something has changed.
class Label final : public Graphic {
public:
    /// Rich text: pass what a player typed through `Literal`.
    std::string text;
    /// The main font when null.
    Font* font = nullptr;
    float fontSize = 36;
    /// The fraction of `fontSize` down to which it may shrink.
    float minScale = 0.45F;
    Vec2 alignment = CENTRE;
    bool wraps = false;
    /// A line still too wide at the smallest size ends in an ellipsis after the whole characters that fit, so that
    /// whatever it holds stays within its width.
    bool shortens = false;
    TextMaterial material;

    const TextLayout& CurrentLayout();
    /// The rectangle that the text takes up, in the object's own space.
    Rect TextRect() { return TextRectIn(GetObject().LocalRect()); }
    /// How often it has been laid out.
    int LayoutCount() const { return layoutCount; }
    /// What its glyphs and their outlines covered when it was last drawn, in the object's own space.
    Rect DrawnRect() const { return drawn; }

    void Layout() override;
    void Draw(Painter& painter) override;

private:
    struct Quad {
        const GlyphAtlas::Entry* letter;
        const GlyphAtlas::Entry* outline;
    };

    void Refresh(Vec2 size);
    void FetchGlyphs(float pixelScale);
    Rect TextRectIn(const Rect& rect);

    /// Which axes follow the text; settled when it is first laid out.
    std::optional<glm::bvec2> hugs;
    TextLayout::Request request;
    std::vector<Font*> fallbacks;
    TextLayout layout;
    int layoutCount = 0;

    std::vector<Quad> quads;
    Rect drawn;
    /// What `quads` were fetched for: layout count, atlas generation, pixel size and outline.
    std::array<int, 4> quadsKey{};
};

}  // namespace glintrove
