/*
 * Builds a balance display with a plus button, binding the counting label to the caller's
 * reference so that the caller can update it.
 */
#include "screens/powerups/spending_pill.h"

#include "ui/kit/kit.h"
#include "ui/widgets/label_value_changer.h"

namespace glintrove {

Node SpendingPill(const std::string& icon, Ref<LabelValueChanger>& figure, Callback<> onAdd) {
    const auto add = IconButton(Tone::Green, "kit/plus", 64).Anchor(RIGHT).At(-2, -2);
    // The callback arrives ready bound, so it goes straight to onClick.
    add->onClick.Add(std::move(onAdd));
    return Plate(Theme::NIGHT, 34)
        .Size(300, 68)
        .Add(Icon(icon, 76).Anchor(LEFT).At(-10, 0),
             Text({}, Theme::BODY_SIZE, WHITE).Size(160, 56).With<LabelValueChanger>().Bind(figure), add);
}

}  // namespace glintrove
