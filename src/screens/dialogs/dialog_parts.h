#pragma once

#include "ui/kit/kit.h"

namespace glintrove {

class AdButton;
class LayerPrompt;

// What the views of the dialogs have in common.

/// A dialog's text: as wide as all dialogs are, and as tall as it needs.
NodeOf<Label> DialogText(const Words& words = {});
/// The button in the corner, which answers no.
NodeOf<Button> DismissButton(LayerPrompt& layer);
/// `no` and `yes` side by side, wired to the layer's two answers.
Node Answers(LayerPrompt& layer, NodeOf<Button> no, NodeOf<Button> yes);
/// A green button with a tick, for a label that code fills.
NodeOf<Button> AgreeButton(NodeOf<Label> label);
/// A button that plays a video; its `AdButton` goes into `field`.
NodeOf<Button> WatchAdButton(Ref<AdButton>& field);
/// An amount beside the icon of its currency, on a sunken plate.
Node PriceTag(const std::string& icon, NodeOf<Label> amount);
/// A picture that floats in a glow above a dialog's text.
Node Emblem(const std::string& icon);

/// Gives a dialog its title as it is; an untitled dialog shows no empty banner.
void ShowTitle(Label& title, const std::string& text);

}  // namespace glintrove
