/*
 * Shows a signed number in the colour of its kind, on a label that starts empty until `ShowScore`
 * fills it.
 */
#include "match/hud/pop_score.h"

#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// Indexed by `ScoreType`, so the order must follow the enum: `MINUS` is 5 and takes the sixth
// colour.
constexpr std::array COLOR_OF_TYPE{WHITE,
                                   Theme::SUN,
                                   Color::Hex(0x6cb6ff),
                                   Color::Hex(0x6fe06a),
                                   Color::Hex(0xffa033),
                                   Color::Hex(0xff5468),
                                   Color::Hex(0xc58cff)};

}  // namespace

Node PopScore::View(PopScore& pop) {
    return Group(Outlined({}, 76).Bind(FIELD(pop.scoreText))).Size(240, 90);
}

void PopScore::ShowScore(ScoreType type, int32_t score) {
    const auto index = static_cast<size_t>(type);
    scoreText->color = COLOR_OF_TYPE[index < COLOR_OF_TYPE.size() ? index : 0];
    // Only a gain needs its sign added: 50 gives "+50", -20 gives "-20" and 0 stays "0".
    scoreText->text = fmt::format("{}{}", score > 0 ? "+" : "", score);
}

}  // namespace glintrove
