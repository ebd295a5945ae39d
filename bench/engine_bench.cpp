#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guarded.h"
#include "support/temp_folder.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// Update, layout and the draw list for 2,000 sprites, 100 labels and 500 running tweens. Budget: 1 ms, and no label
/// laid out again, since none changes.
void CrowdedFrame(benchmark::State& state) {
    const TempFolder home;
    Engine engine({.homeFolder = home.Path()});
    Random random;
    const auto scattered = [&](Node node) {
        return node.At(random.Range(-900.0F, 900.0F), random.Range(-500.0F, 500.0F));
    };
    Object& sprites = Instantiate(Group(Repeat(2000, [&](int) { return scattered(Icon("icons/coin", 64)); })));
    Instantiate(Group(Repeat(100, [&](int i) { return scattered(Outlined(Verbatim(fmt::format("Score {}", i)))); })));
    for (int i = 0; i < 500; ++i) sprites.Child(i).MoveTo({0, 0}, 2).Loops(Tween::FOREVER, LoopType::Yoyo);

    DrawList list;
    const auto frame = [&] {
        engine.Frame();
        Painter::PaintFrame(list, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
    };
    frame();
    const auto layouts = [] {
        int count = 0;
        for (const Label* label : Shared<World>().FindAll<Label>()) count += label->LayoutCount();
        return count;
    };
    const int first = layouts();
    for ([[maybe_unused]] auto step : state) frame();
    state.counters["labels_laid_out_again"] = layouts() - first;
}
GUARDED("CrowdedFrame", CrowdedFrame)->Unit(benchmark::kMillisecond);

/// Laying out a label's text afresh: a score, as most labels read, or a player's name in another script.
void LayingOutText(benchmark::State& state, const std::string& text) {
    const TempFolder home;
    Engine engine({.homeFolder = home.Path()});
    const TextLayout::Request request{text, Font::Named("main"), 36, 16, {300, 0}};
    TextLayout::Of(request);
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(TextLayout::Of(request));
}
GUARDED("LayingOutText/score", LayingOutText, std::string("Score 12"))->Unit(benchmark::kMicrosecond);
GUARDED("LayingOutText/name", LayingOutText, Literal("Ann❤️ علی‌رضا 👍🏽"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintrove
