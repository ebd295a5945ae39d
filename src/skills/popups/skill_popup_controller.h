#pragma once

#include "engine/scene/node.h"
#include "match/rules/seats.h"

namespace glintrove {

class Image;
class Label;
class TransitionDirector;
struct PowerupSettings;

/// Shows the caster what was cast, throws it at the panel of each target, and then removes itself.
class SkillPopupController final : public Component {
public:
    static Node View(SkillPopupController& popup);

    /// The targets go by screen slot. With `useProjectileImageList`, each slot's projectile has a picture of its own.
    void SetupSkillPopup(const PerSeat<bool>& targets, const PowerupSettings& settings,
                         const std::string& overridePopupText, bool showsParticle, bool useProjectileImageList);
    void Play();

private:
    void ShowParticle();
    void ProjectToTargetAnimation();
    void Destroy() { GetObject().Destroy(); }

    Ref<Image> skillIcon;
    Ref<Image> background;
    Ref<Label> text;
    Ref<Object> popupParticle;
    Ref<TransitionDirector> transitionDirector;

    /// The picture that flies at each screen slot; empty for none.
    PerSeat<std::string> projectiles;
    bool showParticle = true;
};

}  // namespace glintrove
