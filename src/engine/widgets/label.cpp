/*
 * Lays rich text out when something it depends on has changed, and draws its glyphs as quads.
 * `Layout`, `Draw` and the public queries all go through `Refresh`, which compares the label's
 * fields with the request it last laid out. A new layout raises `layoutCount`, which is part of
 * the key that makes `FetchGlyphs` fetch the pictures again. `Draw` therefore refreshes first and
 * fetches second, since it then reads `quads` and `layout.glyphs` by the same index.
 */
#include "engine/widgets/label.h"

#include "engine/render/painter.h"
#include "engine/scene/shared.h"

namespace glintrove {

const TextLayout& Label::CurrentLayout() {
    Refresh(GetObject().Size());
    return layout;
}

void Label::Refresh(Vec2 size) {
    if (!hugs) {
        // Settled once, because `Layout` later writes the text's size into `sizeDelta`, after
        // which a zero size no longer tells these axes apart.
        const Object& object = GetObject();
        const Vec2 span = object.anchorMax - object.anchorMin;
        hugs = glm::bvec2(span.x == 0 && size.x == 0, span.y == 0 && size.y == 0);
    }
    // An axis that follows the text asks for 0, not for its present size: that came from the text
    // and would change the request after each layout.
    const Vec2 box(hugs->x ? 0 : size.x, hugs->y ? 0 : size.y);
    if (!font) font = Font::Named("main");
    // A label that shortens keeps its outline inside too, which is whole pixels and so may be half a pixel wider.
    const float overhang = shortens && material.outlineWidth > 0 ? material.outlineWidth + 0.04F : 0;
    if (request.text == text && request.font == font && request.fontSize == fontSize && request.box == box &&
        request.minFontSize == fontSize * minScale && request.alignment == alignment.x && request.wraps == wraps &&
        request.shortens == shortens && request.overhang == overhang && fallbacks == font->Fallbacks()) {
        return;
    }
    request = {text, font, fontSize, fontSize * minScale, box, alignment.x, wraps, shortens, overhang};
    fallbacks = font->Fallbacks();
    layout = TextLayout::Of(request);
    ++layoutCount;
}

void Label::Layout() {
    // With both axes fixed there is no size to set, so laying out waits until the label is drawn
    // or asked about.
    if (hugs && !hugs->x && !hugs->y) return;
    const Vec2 size = CurrentLayout().size;
    if (hugs->x) GetObject().sizeDelta.x = size.x;
    if (hugs->y) GetObject().sizeDelta.y = size.y;
}

Rect Label::TextRectIn(const Rect& rect) {
    Refresh(rect.Size());
    // The same fraction of text and rectangle meet: text 80 wide, centred in 200, starts at 100 -
    // 40 = 60.
    const Vec2 min = rect.At(alignment) - layout.size * alignment;
    return Rect::Between(min, min + layout.size);
}

void Label::FetchGlyphs(float pixelScale) {
    // Glyphs are rendered a little larger than shown, which keeps them crisp between pixels, and at few sizes.
    constexpr float OVERSAMPLING = 1.25F;
    constexpr int LARGEST = 256;
    const float wanted = layout.fontSize * pixelScale * OVERSAMPLING;
    // Size 36 at a pixel scale of 1 wants 45 and gets 48, in steps of 4; a wanted 50 gets 64, in
    // steps of 16.
    const int step = wanted < 48 ? 4 : 16;
    const int pixelSize = std::clamp(static_cast<int>(std::ceil(wanted / step)) * step, step, LARGEST);
    const int outline = material.outlineWidth > 0 ? std::max(RoundToInt(material.outlineWidth * pixelSize), 1) : 0;

    GlyphAtlas& atlas = Shared<GlyphAtlas>();
    const std::array key{layoutCount, atlas.Generation(), pixelSize, outline};
    // Stores the new key while comparing the old one. The quads point at the atlas's entries, so a
    // new generation of the atlas also fetches them afresh.
    if (std::exchange(quadsKey, key) == key) return;
    quads.clear();
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
        quads.push_back({&atlas.Get(placed.glyph, pixelSize, 0), &atlas.Get(placed.glyph, pixelSize, outline)});
    }
}

void Label::Draw(Painter& painter) {
    // Reset before the early return, so that an empty or transparent label reports that it covers
    // nothing.
    drawn = Rect();
    if (text.empty() || color.a <= 0) return;
    const Vec2 topLeft = TextRectIn(painter.LocalRect()).At(TOP_LEFT);
    FetchGlyphs(painter.PixelScale());

    // Every glyph's picture has a blank pixel all around.
    const float blank = layout.fontSize / static_cast<float>(quadsKey[2]);
    // Inside out to begin with: the first picture sets both corners, and without any picture the
    // check at the end leaves `drawn` empty.
    Vec2 drawnMin(std::numeric_limits<float>::infinity()), drawnMax(-std::numeric_limits<float>::infinity());
    const auto draw = [&](const GlyphAtlas::Entry& entry, Vec2 pen, Color tint) {
        if (!entry.sprite) return;
        const Vec2 min = topLeft + pen + entry.bounds.Min() * layout.fontSize,
                   size = entry.bounds.Size() * layout.fontSize;
        painter.DrawQuad(entry.sprite, {min.x, min.y, size.x, size.y}, tint);
        drawnMin = glm::min(drawnMin, min + blank);
        drawnMax = glm::max(drawnMax, min + size - blank);
    };
    // The outlines have a pass of their own before the letters, so that none covers a neighbouring
    // letter. At half the label's alpha, an opaque outline is drawn at a quarter.
    if (material.outlineWidth > 0) {
        // Outlines overlap, so they fade faster than the letters, or they would show through.
        const Color tint = material.outlineColor.WithA(material.outlineColor.a * color.a * color.a);
        const Vec2 drop(0, -material.shadowDepth * layout.fontSize);
        for (size_t i = 0; i < quads.size(); ++i) {
            if (drop.y != 0) draw(*quads[i].outline, layout.glyphs[i].pen + drop, tint);
            draw(*quads[i].outline, layout.glyphs[i].pen, tint);
        }
    }
    for (size_t i = 0; i < quads.size(); ++i) {
        const TextLayout::PlacedGlyph& placed = layout.glyphs[i];
        Color tint = placed.color ? placed.color->WithA(placed.color->a * color.a) : color;
        // Glyphs of a coloured font keep their own colours and take just the alpha.
        if (placed.glyph.font->IsColoured()) tint = WHITE.WithA(tint.a);
        draw(*quads[i].letter, placed.pen, tint);
    }
    if (drawnMin.x <= drawnMax.x) drawn = Rect::Between(drawnMin, drawnMax);
}

}  // namespace glintrove
