/*
 * Moves four numbers between the text fields of a dialog, the stored preferences and the computer
 * opponent of a running match. One table ties each field to its preference key, its override and
 * its scale, so that filling, applying and resetting are the same loop over it. Opening the layer
 * reads the preferences only; the two buttons change the preferences and, if there is one, the
 * running match.
 */
#include "devtools/layer_ai_test_options.h"

#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/widgets/input_field.h"
#include "match/game_manager.h"
#include "match/play/computer_opponent.h"
#include "platform/log.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int FIELD_LENGTH = 12;

NodeOf<Label> FieldName(const char* name) {
    return Flush(LEFT, Text(Verbatim(name)).Width(420));
}

/// The override of a running match, or null.
ComputerOverrides* RunningOverrides() {
    // Null both without a match and in a match without a computer opponent. The callers then
    // change the preferences alone.
    GameManager* match = GameManager::Instance();
    return match && match->computer ? &match->computer->overrides : nullptr;
}

}  // namespace

// The order matters: applying stops at the first bad number, so the rows above it are already in
// force. The last number is the scale between store and screen; with 100, a stored 0.25 is shown
// as 25.
const std::array<LayerAITestOptions::Field, 4> LayerAITestOptions::FIELDS{{
    {&LayerAITestOptions::debug_coolDownMin, "debug_coolDownMin", &ComputerOverrides::debug_coolDownMin, 1},
    {&LayerAITestOptions::debug_coolDownMax, "debug_coolDownMax", &ComputerOverrides::debug_coolDownMax, 1},
    {&LayerAITestOptions::debug_wrongPercentage, "debug_wrongPercentage", &ComputerOverrides::debug_wrongPercentage,
     100},
    {&LayerAITestOptions::debug_aiUsePowerupPercentage, "debug_aiUsePowerupPercentage",
     &ComputerOverrides::debug_aiUsePowerupPercentage, 100},
}};

Node LayerAITestOptions::View(LayerAITestOptions& layer) {
    // Binding fills the layer's reference that FIELDS points to, and the loops below use it
    // without a null check.
    const auto field = [](Ref<InputField>& bound) {
        return TextField(Verbatim("-"), FIELD_LENGTH).Width(300).Bind(bound);
    };
    return Dialog(Title(Verbatim("Computer opponent")),
                  Column(24, Row(20, FieldName("Shortest wait (s)"), field(layer.debug_coolDownMin)),
                         Row(20, FieldName("Longest wait (s)"), field(layer.debug_coolDownMax)),
                         Row(20, FieldName("Wrong answers (%)"), field(layer.debug_wrongPercentage)),
                         Row(20, FieldName("Power-up turns (%)"), field(layer.debug_aiUsePowerupPercentage)),
                         Row(30,
                             CancelButton(Verbatim("Defaults"))
                                 .Named("defaultButton")
                                 .OnTap(layer, &LayerAITestOptions::UseDefaultAISettings),
                             PrimaryButton(Verbatim("Apply"))
                                 .Named("applyButton")
                                 .OnTap(layer, &LayerAITestOptions::ApplyTestSettings))),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

void LayerAITestOptions::OnSpawned() {
    UILayer::OnSpawned();
    const Preferences& preferences = Shared<Preferences>();
    // The format gives up to seven significant digits and drops trailing zeros, so 0.25 * 100 is
    // shown as "25".
    for (const Field& field : FIELDS) {
        // A field whose key is not stored keeps what it said last time.
        if (!preferences.HasKey(field.key)) continue;
        (this->*field.input)->SetText(fmt::format("{:.7g}", preferences.GetFloat(field.key) * field.shownPerStored));
    }
}

void LayerAITestOptions::ApplyTestSettings() {
    for (const Field& field : FIELDS) {
        const std::string text = Trim((this->*field.input)->Text());
        if (text.empty()) continue;
        const std::optional<float> shown = ParseFloat(text);
        // With "2" and "x" in the first two fields, the 2 is stored and applied, and the other
        // three settings stay as they were.
        if (!shown) {
            Log::Warn("{}: Value is not a float.", field.key);
            return;
        }
        // Undoes the scale of OnSpawned: a typed 25 becomes 0.25, while a wait of 2 stays 2.
        const float value = *shown / field.shownPerStored;
        if (ComputerOverrides* running = RunningOverrides()) running->*field.override = value;
        Shared<Preferences>().SetFloat(field.key, value);
    }
}

void LayerAITestOptions::UseDefaultAISettings() {
    for (const Field& field : FIELDS) {
        // An empty field is passed over, so its stored value and its override stay. The text of a
        // field that is reset stays on screen.
        if (Trim((this->*field.input)->Text()).empty()) continue;
        if (ComputerOverrides* running = RunningOverrides()) running->*field.override = -1;
        Shared<Preferences>().DeleteKey(field.key);
    }
}

}  // namespace glintrove
