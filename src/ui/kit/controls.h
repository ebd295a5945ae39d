#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/pictures.h"
#include "ui/kit/text.h"

namespace glintrove {

/// The tags by which the sound manager gives a pressed button its click.
constexpr const char* CONFIRM_TAG = "ConfirmButton";
constexpr const char* CANCEL_TAG = "CancelButton";

/// Makes any node a button that clicks and gives under the finger.
NodeOf<Button> Tappable(Node node);
/// An unseen, silent button over the whole parent.
NodeOf<Button> TapArea();

/// A raised button with `content` in the middle of its face.
NodeOf<Button> RaisedButton(Tone tone, Node content);
/// A raised button with an icon (a sprite's name, or none) and words, which shrink to fit its size.
NodeOf<Button> TextButton(Tone tone, const std::string& icon, const Words& words);
/// The same for an icon or a label that code fills: `TextButton(Tone::Gold, Icon("icons/gem", 64),
/// Outlined().Bind(...))`.
NodeOf<Button> TextButton(Tone tone, NodeOf<Image> icon, NodeOf<Label> label);
NodeOf<Button> PrimaryButton(const Words& words);
NodeOf<Button> CancelButton(const Words& words);
NodeOf<Button> IconButton(Tone tone, const std::string& icon, float size = 96);
/// A cream square with an icon over a caption.
NodeOf<Button> TileButton(const std::string& icon, const Words& words);

/// These two place themselves: on their parent's top right corner, and at the left of a page's header.
NodeOf<Button> CloseButton();
NodeOf<Button> BackButton();

NodeOf<Toggle> Switch(bool isOn = false);
/// Put tabs in a `Row(...).With<ToggleGroup>()`.
NodeOf<Toggle> Tab(const std::string& icon, const Words& words, bool isOn = false);

NodeOf<InputField> TextField(const Words& placeholder, int characterLimit);

/// A clipping view with a thin bar that scrolls `content`, which is usually a column or a row.
NodeOf<ScrollView> VerticalScroll(Node content);
NodeOf<ScrollView> HorizontalScroll(Node content);

}  // namespace glintrove
