#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Gives its object this placement each time it is enabled; by default, the whole of its parent.
class RectLayoutOverrider final : public Component {
public:
    Placement placement{.anchorMin = BOTTOM_LEFT, .anchorMax = TOP_RIGHT};

    void OnEnable() override { static_cast<Placement&>(GetObject()) = placement; }
};

/// Ends the program when the back key is pressed.
class QuitOnEscapeOrBack final : public Component {
public:
    void Update() override;
};

/// Lets its object outlive scene loads.
class KeepAcrossScenes final : public Component {
public:
    void Start() override { GetObject().KeepAcrossScenes(); }
};

/// Only marks the object of a scene that stands for the downloads.
class DownloadController final : public Component {};

}  // namespace glintrove
