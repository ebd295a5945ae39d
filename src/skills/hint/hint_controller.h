#pragma once

#include "match/photos/hunting_photo_controller.h"
#include "skills/base_skill_controller.h"

namespace glintrove {

/// Rings a piece that is still to find, a hard one if there is any, until it is found or the photo's time is up.
/// While the player is locked in, it rings the fitting key instead.
class HintController final : public BaseSkillController {
public:
    void ApplyPowerup(Callback<> onEnd) override;
    void ShowActivatingEffect(int /*slot*/) override {}
    void RemoveActivatingEffect(int /*slot*/) override {}

    /// Keeps each marker over what it points at, wherever a flip takes that.
    void LateUpdate() override;

private:
    struct Hint {
        Ref<Object> marker;
        Ref<Object> target;
        /// Empty for a key.
        Ref<HuntingPieceController> piece;
    };

    Routine HintKey();
    void HintPieces();
    void CreateHintOnHuntingPiece(const HuntingPhotoController& photo);
    void Mark(Object& target, HuntingPieceController* piece);
    bool IsHinted(const HuntingPieceController& piece) const;
    void OnRevealingPieceHunted(HuntingPieceEvent event, HuntingPieceController* piece);
    void OnPhotoEvent(HuntingPhotoEvent event, HuntingPhotoController* photo);
    void ClearHint();

    std::vector<Hint> hints;
};

}  // namespace glintrove
