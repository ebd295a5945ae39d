#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/kit/theme.h"

namespace glintrove {

/// The colours that raised things come in: green to go on, gold to spend or shine, rose to stop, the rest as suits.
enum class Tone { Green, Gold, Blue, Rose, Violet, Cream, Grey };

/// A built-in sprite at its own size; without a name, an image that code fills.
NodeOf<Image> Picture(const std::string& sprite = {});
/// A built-in sprite, undistorted, in a square: "icons/coin", or a white glyph such as "kit/tick".
NodeOf<Image> Icon(const std::string& sprite, float size);

/// Plain colour over the whole parent.
NodeOf<Image> Solid(Color color);
/// A flat rounded rectangle; a radius of half its height or more makes a pill.
NodeOf<Image> Plate(Color color, float radius = 28);
NodeOf<Image> Disc(Color color, float size);
/// A rounded line around the parent.
NodeOf<Image> Frame(Color color);

/// The glossy, raised face of a button, for things that are not one.
NodeOf<Image> Raised(Tone tone);
Sprite RaisedSprite(Tone tone);
/// The cream ground of dialogs. It catches the pointer.
NodeOf<Image> Panel();
/// A white, slightly raised tile for a row or an item; it takes a tint well.
NodeOf<Image> Card();
/// A sunken area of a panel, behind a list or a figure.
NodeOf<Image> Well();

/// Soft light, and turning rays, behind something precious.
NodeOf<Image> Glow(Color color, float size);
NodeOf<Image> Rays(Color color, float size);

/// A track around `fill`, whose `fillAmount` shows the progress: `ProgressBar(BarFill().Bind(...)).Size(400, 36)`.
NodeOf<Image> ProgressBar(NodeOf<Image> fill);
NodeOf<Image> BarFill(Color color = Color::Hex(0x6fe06a));

/// A dot on its parent's top right corner that calls for attention; with `count`, one that holds a number.
NodeOf<Image> Badge();
NodeOf<Image> Badge(NodeOf<Label> count, Color color = Theme::ROSE);

}  // namespace glintrove
