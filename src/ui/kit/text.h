#pragma once

#include "engine/scene/node.h"
#include "ui/kit/theme.h"

namespace glintrove {

/// What a label says at first: a text key, unless it comes from `Verbatim`. Leave it out when code fills the label.
struct Words {
    Words() = default;
    Words(const char* key) : key(key) {}
    Words(std::string key) : key(std::move(key)) {}

    std::string key;
    std::string text;
};

Words Verbatim(std::string text);

// A label follows its text until it is given a width or a height, and then shrinks to fit.

/// Plain lettering, for light grounds unless given a light colour.
NodeOf<Label> Text(const Words& words = {}, float size = Theme::BODY_SIZE, Color color = Theme::INK);
/// Outlined lettering, which stands on any ground.
NodeOf<Label> Outlined(const Words& words = {}, float size = Theme::HEADING_SIZE, Color color = WHITE);

NodeOf<Label> Title(const Words& words = {});
NodeOf<Label> Heading(const Words& words = {});
NodeOf<Label> Caption(const Words& words = {});
/// Wraps at `width`, and grows downwards unless it is given a height.
NodeOf<Label> Paragraph(const Words& words = {}, float width = 760);

/// Makes a label flush left or right within the width that it was given.
NodeOf<Label> Flush(Vec2 side, NodeOf<Label> label);
/// Makes a label of a given width fit to show a player's name, whatever it is: a name too wide for it at its smallest
/// ends in an ellipsis rather than drawing over what lies beside it.
NodeOf<Label> NameLabel(NodeOf<Label> label);

}  // namespace glintrove
