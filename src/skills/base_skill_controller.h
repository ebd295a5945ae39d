#pragma once

#include "data/config/powerup_settings.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "match/rules/seats.h"

namespace glintrove {

struct SkillSettings;

/// One power-up in a match. It is idle until it is applied, then counts its duration down unless that is unlimited, and
/// ends with one callback; it can be applied again at any time. It also holds what the power-up's button shows.
class BaseSkillController : public Component {
public:
    /// The match's own copy.
    PowerupSettings powerupSettings;
    /// Only for the older skills that go by level.
    std::shared_ptr<SkillSettings> skillSettings;
    /// What shows on a player's panel while the effect runs; may be empty.
    Template<> activatingEffectTemplate;

    /// Whether it is in effect on this client.
    bool isExisting = false;
    int casterID = 0;
    int remainingUseCount = 0;

    // The effect

    /// While it is in effect, this restarts the countdown and replaces the callback.
    virtual void ApplyPowerup(Callback<> onEnd);
    virtual void PowerupEnd();

    /// The entry and the end of the older skills.
    virtual void ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/, float /*durationMultiplier*/,
                            int /*skillLevel*/) {}
    virtual void SkillEnd() {}

    const std::string& PowerupID() const { return powerupSettings.id; }
    virtual float GetDuration() const { return powerupSettings.duration; }
    bool IsUnlimitedDuration() const { return unlimitedDuration; }
    float GetTimeLeft() const { return timeCount; }
    /// Goes on with this much time left.
    void SetDuration(float seconds) { timeCount = seconds; }

    // The button

    int UseCount() const { return useCount; }
    /// Also sets the uses left.
    void SetUseCount(int count) { useCount = remainingUseCount = count; }
    /// Never shortens the cool-down.
    void SetCooldown(float seconds);
    void DecCooldown(float seconds) { currentCooldown -= seconds; }
    float CurrentCooldown() const { return currentCooldown; }
    /// The share of the cool-down that is still to go.
    float CooldownShare() const { return currentCooldownFrom > 0 ? Clamp01(currentCooldown / currentCooldownFrom) : 0; }
    bool IsReady() const { return currentCooldown <= 0 && remainingUseCount > 0; }

    // Announcements

    /// On the caster's screen. The targets go by seat.
    virtual void ShowSkillPopup(const PerSeat<bool>& targets, const std::string& overrideText = {},
                                bool showParticle = true);
    /// On the screen of a player who is hit.
    virtual void ShowReceiveSkillPopup();
    /// The marker on a screen slot's panel. A computer player's goes by itself after a limited duration.
    virtual void ShowActivatingEffect(int slot);
    virtual void RemoveActivatingEffect(int slot);

    /// Reads the pictures of its effect, one a frame, and holds them from then on, so that a cast finds them ready.
    /// Called once a cast on this screen is possible; one that comes all the same reads what it needs as it goes.
    void HoldArt();

    void Update() override;

protected:
    /// What `HoldArt` reads.
    virtual std::vector<std::string> ArtNames() const { return {}; }

    /// Keeps taps from the photos until this controller lets go, whatever other effects do.
    void SetPhotoInputBlocked(bool isBlocked);
    void RemoveLaterIfComputer(int slot);
    void CancelRemoval(int slot) { removeEffectRoutines.at(slot).Stop(); }

    bool unlimitedDuration = false;
    float timeCount = 0;
    Callback<int> onSkillEndCallback;

private:
    Routine ReadArt();

    std::vector<Sprite> heldArt;
    Callback<> onPowerupEndCallback;
    int useCount = 0;
    float currentCooldown = 0;
    float currentCooldownFrom = 0;
    PerSeat<Ref<Object>> activatingEffects;
    PerSeat<RoutineHandle> removeEffectRoutines;
};

/// Destroys an object unless it has gone already, and empties the reference.
void Discard(Ref<Object>& object);

}  // namespace glintrove
