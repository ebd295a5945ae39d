/*
 * Maps a power-up's settings to their serialized keys, finds its table row by id, and remembers
 * the configured duration on reading.
 */
#include "data/config/powerup_settings.h"

#include "data/tables/data_powerups.h"

namespace glintrove {

MemberList PowerupSettings::Members() {
    return {{"id", id},
            {"is_visible", isVisible},
            {"duration", duration},
            {"icon_normal", skillIcon_normal},
            {"icon_grey", skillIcon_grey},
            {"icon_off", skillIcon_off},
            {"is_debuff", isDebuffActiveSkill},
            {"is_defence", isDefenceActiveSkill},
            {"target", target},
            {"popup_icon", skillPopupIcon},
            {"popup_background", skillPopupBackground},
            {"popup_projectile", skillPopupProjectileImage},
            {"popup_projectile_list", skillPopupProjectileImageList},
            {"text_outline", textMaterial},
            {"launch_projectile", launchProjectile}};
}

std::shared_ptr<const DataPowerup> PowerupSettings::Powerup() const {
    return DataPowerups::Find(id);
}

void PowerupSettings::FromDeserializedObject(const JsonObject* object) {
    // The base class must fill `duration` before it is saved; the other way round, the previous
    // value would be kept. If 5 seconds are read and an effect makes them 8, `ResetSkillDuration`
    // goes back to 5.
    Record::FromDeserializedObject(object);
    StoreOriginalDuration();
}

}  // namespace glintrove
