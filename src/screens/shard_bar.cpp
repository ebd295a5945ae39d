/*
 * Draws a progress bar of shards whose fill, colour, text and arrows are set together from one
 * pair of numbers. ShowMax reuses Show for the full look and then corrects the text and the green
 * arrow.
 */
#include "screens/shard_bar.h"

#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr Color ENOUGH = Color::Hex(0x6fe06a), SHORT = Color::Hex(0x6db4ff);

Node Arrow(Color color) {
    return Disc(WHITE, 50).Anchors(LEFT, LEFT).At(8, 0).Add(Disc(color, 44), Icon("kit/arrow_up", 28));
}

}  // namespace

Node ShardBar::View(ShardBar& bar) {
    return ProgressBar(BarFill().Bind(bar.shardBarMask))
        .Size(200, 44)
        .Add(Outlined({}, 30).Fill({36, 4, 8, 4}).Bind(FIELD(bar.shardText)),
             Arrow(Theme::BLUE).Bind(bar.levelUpBlueArrow),
             Bobbing(Arrow(Theme::LEAF), {0, 5}, 0.7F).Bind(FIELD(bar.levelUpGreenArrow)));
}

void ShardBar::Show(int64_t have, int64_t need) {
    const bool isEnough = have >= need;
    shardText->text = fmt::format("{}/{}", have, need);
    // With 30 of 40 the fill is 0.75. A need of 0 counts as enough for a `have` of 0 or more, so
    // the division is not reached.
    shardBarMask->fillAmount = isEnough ? 1 : Clamp01(static_cast<float>(have) / need);
    shardBarMask->color = isEnough ? ENOUGH : SHORT;
    levelUpGreenArrow->SetActive(isEnough);
    levelUpBlueArrow->SetActive(!isEnough);
}

void ShardBar::ShowMax(int64_t have) {
    // Equal numbers already hide the blue arrow, so hiding the green one below leaves none.
    Show(have, have);
    shardText->text = fmt::format("{}/{}", have, DataTexts::GetTextForKey("max"));
    levelUpGreenArrow->SetActive(false);
}

}  // namespace glintrove
