#pragma once

#include "match/rules/computer_rules.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class InputField;

/// Tunes the computer opponent: the shortest and the longest wait between its actions, and the percentages of wrong
/// answers and of turns with a power-up. The values are kept in the preferences, which every match reads, and go into
/// a match that is running.
class LayerAITestOptions final : public UILayer {
public:
    Ref<InputField> debug_coolDownMin, debug_coolDownMax, debug_wrongPercentage, debug_aiUsePowerupPercentage;

    static Node View(LayerAITestOptions& layer);

    void OnSpawned() override;
    /// Stores what the fields say, up to the first that is no number; an empty field is left as it was.
    void ApplyTestSettings();
    /// Forgets the value of each field that says something.
    void UseDefaultAISettings();

private:
    struct Field {
        Ref<InputField> LayerAITestOptions::*input;
        const char* key;
        float ComputerOverrides::*override;
        /// The field shows a fraction as a percentage.
        float shownPerStored;
    };
    static const std::array<Field, 4> FIELDS;
};

}  // namespace glintrove
