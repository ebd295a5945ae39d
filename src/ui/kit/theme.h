#pragma once

#include "engine/widgets/label.h"

/// The colours and sizes that give every screen one look.
namespace glintrove::Theme {

constexpr Color INK = Color::Hex(0x2a1f4d);
constexpr Color CREAM = Color::Hex(0xfffaf0);
constexpr Color SUN = Color::Hex(0xffd84d);
constexpr Color LEAF = Color::Hex(0x34b44a);
constexpr Color BLUE = Color::Hex(0x426aff);
constexpr Color ROSE = Color::Hex(0xf0436e);
constexpr Color VIOLET = Color::Hex(0x6f4bd0);
/// Bars and tracks on a dark ground, the header band, and quiet text on either.
constexpr Color NIGHT = Color::Hex(0x191230);
constexpr Color DUSK = Color::Hex(0x3f3075);
constexpr Color LILAC = Color::Hex(0xd9ccff);
/// Sunken areas of a cream panel, and quiet text on it.
constexpr Color SAND = Color::Hex(0xf0dfbf);
constexpr Color MUTED = Color::Hex(0x7a6f9b);
constexpr Color SCRIM = NIGHT.WithA(0.72F);

constexpr float TITLE_SIZE = 64;
constexpr float HEADING_SIZE = 48;
constexpr float BODY_SIZE = 38;
constexpr float CAPTION_SIZE = 28;

constexpr TextMaterial OUTLINE{.outlineColor = INK, .outlineWidth = 0.09F, .shadowDepth = 0.04F};

constexpr float GAP = 24;
constexpr float HEADER_HEIGHT = 124;
constexpr float BUTTON_WIDTH = 360;
constexpr float BUTTON_HEIGHT = 120;

}  // namespace glintrove::Theme
