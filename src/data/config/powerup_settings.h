#pragma once

#include <memory>

#include "core/json/record.h"
#include "data/config/skill_kinds.h"
#include "engine/math.h"

namespace glintrove {

struct DataPowerup;

/// How one power-up looks and whom it hits. Pictures are built-in sprites. A match works on its own copies.
struct PowerupSettings : Record {
    using TARGET = SkillTarget;

    std::string id;
    /// Offered in the power-up selection.
    bool isVisible = true;
    /// Seconds. An effect may change it while it runs.
    float duration = 0;
    std::string skillIcon_normal;
    std::string skillIcon_grey;
    std::string skillIcon_off;
    bool isDebuffActiveSkill = false;
    bool isDefenceActiveSkill = false;
    TARGET target = TARGET::SELF;
    std::string skillPopupIcon;
    std::string skillPopupBackground;
    std::string skillPopupProjectileImage;
    std::vector<std::string> skillPopupProjectileImageList;
    /// The outline of the lettering in the cast and received pop-ups.
    Color textMaterial;
    bool launchProjectile = true;

    /// Seconds between two uses of any power-ups.
    static constexpr float COMMON_CD = 3;

    /// The duration as configured.
    float duration_original = 0;

    /// This power-up's row of the stored table, or null.
    std::shared_ptr<const DataPowerup> Powerup() const;
    void StoreOriginalDuration() { duration_original = duration; }
    void ResetSkillDuration() { duration = duration_original; }

    void FromDeserializedObject(const JsonObject* object) override;

    MemberList Members() override;
};

}  // namespace glintrove
