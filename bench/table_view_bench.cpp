#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "guarded.h"
#include "support/number_list.h"
#include "support/temp_folder.h"

namespace glintrove {
namespace {

/// One frame of a list that scrolls by 37 units a frame, with its draw list, by its number of rows. Budget: as much
/// for 10,000 rows as for 100.
void ScrollingList(benchmark::State& state) {
    const TempFolder home;
    Engine engine({.homeFolder = home.Path()});
    NumberList list(VerticalTable(10).Size(400, 900), static_cast<int>(state.range(0)));
    float step = 37;
    DrawList drawList;
    for ([[maybe_unused]] auto frame : state) {
        const float position = list.table.ScrollPosition() + step;
        if (position < 0 || position > list.table.ScrollableLength()) step = -step;
        list.table.SetScroll(position);
        engine.Frame();
        Painter::PaintFrame(drawList, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
    }
}
GUARDED("ScrollingList", ScrollingList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintrove
