/*
 * Builds the kit's images by chaining setters onto a few base builders. Every image here but
 * `Solid` starts from `Picture`, which looks up a named sprite and takes its native size; builders
 * that need another size give it afterwards. Dots, badges and progress bars nest such images as
 * children.
 */
#include "ui/kit/pictures.h"

#include "ui/kit/motion.h"

namespace glintrove {
namespace {

// The white disc serves as a rim: a dot of 42 holds a coloured disc of 34, which leaves 8 of white
// across its width.
NodeOf<Image> CornerDot(Color color, float size) {
    return Disc(WHITE, size).Anchors(TOP_RIGHT, TOP_RIGHT).At(-12, -10).Add(Disc(color, size - 8));
}

}  // namespace

NodeOf<Image> Picture(const std::string& sprite) {
    return Make<Image>().Set(&Image::sprite, Sprite::Named(sprite)).Do([](Image& image) { image.SetNativeSize(); });
}

NodeOf<Image> Icon(const std::string& sprite, float size) {
    return Picture(sprite).Set(&Image::fit, Image::Fit::Contain).Size(size);
}

NodeOf<Image> Solid(Color color) {
    return Make<Image>().Set(&Image::isSolid, true).Tint(color).Fill();
}

NodeOf<Image> Plate(Color color, float radius) {
    return Picture("kit/plate").Tint(color).Do([radius](Image& image) {
        // Rescales the sprite to suit the new border: a border of 56 with a radius of 28 doubles
        // the scale. This must come before the border is overwritten, or the ratio would be 1.
        // Only the left border is read, so the corners are taken to be alike, and `radius` must
        // not be zero.
        image.sprite.scale *= image.sprite.border.left / radius;
        image.sprite.border = radius;
    });
}

NodeOf<Image> Disc(Color color, float size) {
    return Picture("kit/disc").Tint(color).Size(size);
}

NodeOf<Image> Frame(Color color) {
    return Picture("kit/frame").Tint(color).Fill();
}

Sprite RaisedSprite(Tone tone) {
    // Runs parallel to `Tone`, so a change to the order there needs the same change here:
    // `Tone::Rose` is 3 and gives "kit/button_rose". `at` throws for a value past the end.
    constexpr std::array NAMES{"green", "gold", "blue", "rose", "violet", "cream", "grey"};
    return Sprite::Named(std::string("kit/button_") + NAMES.at(static_cast<size_t>(tone)));
}

NodeOf<Image> Raised(Tone tone) {
    return Picture().Set(&Image::sprite, RaisedSprite(tone)).Size(Theme::BUTTON_WIDTH, Theme::BUTTON_HEIGHT);
}

NodeOf<Image> Panel() {
    return Picture("kit/panel").Set(&Image::raycastTarget, true);
}

NodeOf<Image> Card() {
    return Picture("kit/card");
}

NodeOf<Image> Well() {
    return Plate(Theme::SAND);
}

NodeOf<Image> Glow(Color color, float size) {
    return Picture("kit/glow").Tint(color).Size(size);
}

NodeOf<Image> Rays(Color color, float size) {
    return Spinning(Picture("kit/rays").Tint(color).Size(size), -14);
}

NodeOf<Image> ProgressBar(NodeOf<Image> fill) {
    // A radius of 64 is more than half the height of 36, so the track is a pill, and stays one up
    // to a height of 128.
    return Plate(Theme::NIGHT, 64).Size(400, 36).Add(fill.Fill(3));
}

NodeOf<Image> BarFill(Color color) {
    return Picture("kit/bar").Tint(color);
}

NodeOf<Image> Badge() {
    return Pulsing(CornerDot(Theme::ROSE, 42), 0.08F);
}

NodeOf<Image> Badge(NodeOf<Label> count, Color color) {
    // The coloured face is 48 across and the label is held to 42, so a long count shrinks rather
    // than covering the rim.
    return CornerDot(color, 56).Add(count.Set(&Label::fontSize, 32).Tint(WHITE).Size(42));
}

}  // namespace glintrove
