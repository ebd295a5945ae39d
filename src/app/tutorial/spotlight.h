#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/button.h"

namespace glintrove {

/// Finds a control of the screens beneath an overlay, anew in every frame; null while it is not shown.
using Target = std::function<Object*()>;

/// The first active object of that name. A name may be narrowed by its ancestors': "LayerStageInfo/playButton".
Target Control(const std::string& path);

/// Darkens the canvas but for a window around its targets, and keeps the speech box off that window.
class Spotlight : public Component {
public:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    std::vector<Target> targets;
    /// Left of, right of, below and above the window.
    std::vector<Ref<Object>> shades;
    Ref<Object> frame;
    /// May be empty.
    Ref<Object> speech;

private:
    /// Empty while no target is shown.
    Rect Window() const;
    void PlaceSpeech(const Rect& window) const;
};

/// Keeps its object over a button of the screens beneath, so that the overlay's own button can stand in for it.
class StandIn : public Component {
public:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    /// Null while that button is missing or switched off.
    Button* Covered() const;

    Target target;
    Ref<Object> pointer;
};

}  // namespace glintrove
