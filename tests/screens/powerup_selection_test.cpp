/*
 * Opens the powerup selection with three newly won powerups noted in the preferences and samples
 * the reveal animation at chosen frames. The two buffs unlock on the first step, the active one
 * after OnPlayTap.
 */
#include <gmock/gmock.h>

#include "engine/assets/preferences.h"
#include "screens/powerups/layer_powerup_selection.h"
#include "support/engine_test.h"
#include "support/stored_records.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

using PowerupSelection = EngineTest;

TEST_F(PowerupSelection, NewPowerupsAreRevealedInTurnOnTheirOwnStepWhileInputWaits) {
    StoreRecord(
        "power_up",
        R"({"items":[{"id":"PupA001","type":"buff"},{"id":"PupA002","type":"buff"},{"id":"PupB001","type":"active"}]})");
    auto& preferences = Shared<Preferences>();
    // Deliberately not the order of the records: PupA002 has to unlock before PupA001.
    preferences.SetString("NewPowerUps", "PupA002&PupB001&PupA001");
    auto& layer = Instantiate(Spawner<LayerPowerupSelection>()).Spawn<LayerPowerupSelection>();
    const auto isLocked = [&](const char* id) {
        return layer.GetObject().Find(id)->Get<UIPowerupSlot>()->lockedIcon->IsActive();
    };

    Frames(60);
    EXPECT_EQ(std::tuple(isLocked("PupA002"), isLocked("PupA001"), layer.raycastBlocker->IsActive()),
              std::tuple(false, true, true));
    Frames(250);
    EXPECT_EQ(std::tuple(isLocked("PupA001"), layer.raycastBlocker->IsActive()), std::tuple(false, false));
    // Revealed names leave the preference; PupB001 stays noted until its own step has shown it.
    EXPECT_EQ(preferences.GetString("NewPowerUps"), "PupB001");

    layer.OnPlayTap();
    Frames(160);
    EXPECT_FALSE(isLocked("PupB001"));
}

}  // namespace
}  // namespace glintrove
