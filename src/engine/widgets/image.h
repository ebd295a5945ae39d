#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture_filter.h"
#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace glintrove {

/// The look of an image beyond its sprite and colour.
struct Material {
    PictureFilter filter = PictureFilter::None;
    Blend blend = Blend::Normal;
    /// How far it is lit up towards white, from 0 to 1.
    float flash = 0;
    /// A gleam passes over it now and then.
    bool shines = false;

    /// The float of that name ("flash"), for tweens that are authored by name; null when there is none.
    float* FindFloat(std::string_view name) { return name == "flash" ? &flash : nullptr; }
};

/// A sprite stretched over its object's rectangle; one with a border keeps its rim's size.
/// Without a sprite it draws nothing, unless it `isSolid`.
class Image final : public Graphic {
public:
    /// The side from which a partly filled image grows. The radial ones start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
    /// How a sprite of another shape than the rectangle's is fitted: distorted, whole, or cropped.
    enum class Fit { Stretch, Contain, Cover };

    Sprite sprite;
    Material material;
    bool isSolid = false;
    /// A promise that its picture has no transparent pixel: stretched over the whole view, it hides all beneath it,
    /// which is then not drawn.
    bool isOpaque = false;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::FromLeft;
    /// The share that is shown, from 0 to 1. A sprite with a border is squeezed to it rather than cut.
    float fillAmount = 1;
    /// Cuts the corners round. The cut is not smoothed, so it is best kept under a frame.
    float cornerRadius = 0;

    /// Gives the object the sprite's own size.
    void SetNativeSize() { GetObject().SetSize(sprite.Size()); }
    Tween FillTo(float amount, float seconds) { return Tween::Field(this, fillAmount, amount, seconds); }

    void Draw(Painter& painter) override;

private:
    void DrawShape(Painter& painter, const Sprite& shown, Color tint, Blend blend) const;
    Rect FilledPart(const Rect& rect) const;
};

}  // namespace glintrove
