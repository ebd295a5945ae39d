#pragma once

#include <map>

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Toggle;

/// The leaderboard of earlier seasons. The server keeps no lists for it, so it only keeps its tabs in step: an area
/// resets the type, and a type resets the period and decides which periods there are.
class LayerLeaderBoard : public UILayer {
public:
    /// Areas, types and periods, by name.
    std::map<std::string, Ref<Toggle>> tabs;

    static Node View(LayerLeaderBoard& layer);

    void OnSpawned() override;
    void OnAreaTap();
    void OnTypeTap(const std::string& type);
};

}  // namespace glintrove
