#pragma once

#include "app/tutorial/layer_tutorial.h"
#include "app/tutorial/spotlight.h"

namespace glintrove {

/// A control that the player is asked to tap, and what the overlay does then.
struct TapChoice {
    Target control;
    Callback<> onTap;
    /// Of the overlay's own button.
    std::string name;
};

/// A layout in which the guide speaks, with a light on the targets.
NodeOf<TutorialLayout> Saying(std::vector<Target> targets = {});

/// A layout with a pointing hand on each control. The guide says the text of `hintKey` meanwhile, if there is one.
NodeOf<TutorialLayout> Tapping(const std::vector<TapChoice>& choices, const std::string& hintKey = {});
/// For one control, which is pressed before the script moves on.
NodeOf<TutorialLayout> Tapping(LayerTutorial& layer, const std::string& name, Target control);

/// The root of an overlay, with its layouts in the order of its script.
Node OverlayView(LayerTutorial& layer, std::initializer_list<NodeOf<TutorialLayout>> layouts);

}  // namespace glintrove
