/*
 * Turns a power-up's settings into a controller node. ComposePowerup looks the id up in a table of
 * functions, calls the one it finds to build the node, and then gives the node its settings and a
 * template for the marker made from its icon. Adding a controller takes an id and a row in the
 * table.
 */
#include "skills/powerup_templates.h"

#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/score_buffs.h"
#include "skills/defences/defence_controllers.h"
#include "skills/hint/hint_controller.h"
#include "skills/lock/lock_controller.h"
#include "skills/obstructions/assault_controller.h"
#include "skills/obstructions/scratch_controller.h"
#include "skills/obstructions/ud_flip_controller.h"
#include "skills/powerup_ids.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

template <class Controller>
Node ComposeController() {
    // Tells at compile time whether the controller has a view to compose; an inherited View counts
    // too. One without gets a bare object named after its type.
    if constexpr (requires { &Controller::View; }) {
        return Compose<Controller>();
    } else {
        return Make<Controller>().Named(TypeName(typeid(Controller)));
    }
}

// Holds functions rather than nodes, so nothing is built before a lookup calls one.
const std::map<std::string_view, Node (*)()> CONTROLLERS = {
    {PowerupId::QUICK_BONUS, ComposeController<QuickBonusScoreController>},
    {PowerupId::COMBO_BONUS, ComposeController<ComboBonusScoreController>},
    {PowerupId::WRONG_TAP_REDUCTION, ComposeController<MinusScoreReductionController>},
    {PowerupId::ABSORB, ComposeController<AbsorbScore1Controller>},
    {PowerupId::INCREASE_COOLDOWN, ComposeController<IncreaseCooldownController>},
    {PowerupId::FLIP, ComposeController<UDFlipController>},
    {PowerupId::CARS, ComposeController<AssaultController>},
    {PowerupId::PAINT, ComposeController<ScratchController>},
    {PowerupId::LOCK, ComposeController<LockController>},
    {PowerupId::HINT, ComposeController<HintController>},
    {PowerupId::GUARD, ComposeController<GuardController>},
    {PowerupId::REFLECTION, ComposeController<Reflection1Controller>},
};

Template<> Marker(const PowerupSettings& settings) {
    // The lambda keeps its own copy of the icon's name, because it can run after `settings` is
    // gone.
    return {settings.id + "Marker", [icon = settings.skillIcon_normal] {
                return Popping(Disc(Theme::INK, 62).Add(Disc(Theme::CREAM, 54), Pulsing(Icon(icon, 42), 0.1F)));
            }};
}

}  // namespace

NodeOf<BaseSkillController> ComposePowerup(const PowerupSettings& settings) {
    const auto known = CONTROLLERS.find(settings.id);
    // An id outside the table is a valid case, not a failure: it gets the base controller.
    const Node node = known == CONTROLLERS.end() ? ComposeController<BaseSkillController>() : known->second();
    return node.As<BaseSkillController>()
        .Set(&BaseSkillController::powerupSettings, settings)
        .Set(&BaseSkillController::activatingEffectTemplate, Marker(settings));
}

}  // namespace glintrove
