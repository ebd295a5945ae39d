#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace glintrove {

class Label;
class SkeletonGraphic;

/// The golden chest as it stands in the lobby: its tickets, the time to the next one, and whether it can be opened.
class ChestOpenTimer final : public Component {
public:
    /// The first two are shown and hidden together with their parents.
    Ref<Label> text, ticketText, readyText;
    Ref<SkeletonGraphic> skeletonGraphic;

    static Node View(ChestOpenTimer& timer);

    void OnEnable() override { StartRoutine(RefreshEverySecond()); }

private:
    Routine RefreshEverySecond();
    void Refresh();
};

}  // namespace glintrove
