// Runs the benchmarks, then sets each figure beside its budget. With --benchmark_repetitions=N a figure is the median
// of its N runs.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "whole_game.h"

namespace glintrove {
namespace {

/// One of a benchmark's counters; without one, the time of an iteration in the budget's unit.
struct Figure {
    // The name under which KeepingReporter files the runs: the function name, then any arguments,
    // then any fixed iterations, as in "RoomRelay/200/iterations:10000". Changing a benchmark's
    // Arg or Iterations changes this name, and a budget that still has the old one is shown as not
    // run.
    std::string_view benchmark;
    std::string_view counter = {};
};

// AtMost and AtLeast let the figure equal the limit, Under does not: 50 ms holds against AtMost 50
// and misses Under 50.
enum class Bound { AtMost, Under, AtLeast };
/// How the figure is set against its base: as it is, as a multiple of the base, or as what it adds to the base.
enum class Compare { Alone, Times, Beyond };

// One row of the table that PrintBudgets goes through. A row with Times or Beyond needs a base as
// well, and is judged only when both figures were measured.
struct Budget {
    std::string_view what;
    Figure figure;
    Bound bound;
    double limit;
    // Printed beside the figure, and for a time set against its limit alone it also picks the
    // conversion from seconds. Median knows "ms" and "µs"; with another unit the time stays in
    // seconds.
    std::string_view unit;
    Compare compare = Compare::Alone;
    Figure base = {};
};

// clang-format off
constexpr Budget BUDGETS[] = {
    {"frame of 2,000 sprites, 100 labels, 500 tweens", {"CrowdedFrame"}, Bound::AtMost, 1, "ms"},
    {"labels laid out again in those frames", {"CrowdedFrame", "labels_laid_out_again"}, Bound::AtMost, 0, ""},
    {"taking in a full start-up reply", {"TakeInStartUpReply"}, Bound::AtMost, 50, "ms"},
    {"a cached read", {"CachedRead"}, Bound::AtMost, 1, "µs"},
    {"backend ready on a later start", {"BackendLaterStart/iterations:10"}, Bound::AtMost, 500, "ms"},
    {"64 clients: data_get a second", {"BackendDataGet/iterations:1", "items_per_second"}, Bound::AtLeast, 2000, "/s"},
    {"64 clients: data_get p99", {"BackendDataGet/iterations:1", "p99_ms"}, Bound::Under, 50, "ms"},
    {"64 clients: writes a second", {"BackendWrites/iterations:1", "items_per_second"}, Bound::AtLeast, 500, "/s"},
    {"64 clients: write p99", {"BackendWrites/iterations:1", "p99_ms"}, Bound::Under, 250, "ms"},
    {"backend memory after a first launch", {"BackendMemoryAfterFirstLaunch/iterations:1", "resident_mib"},
     Bound::AtMost, 30, "MiB"},
    {"200 rooms: relay p99", {"RoomRelay/200/iterations:10000", "p99_ms"}, Bound::Under, 5, "ms"},
    {"frame of a 10,000-row list / a 100-row one", {"ScrollingList/10000"}, Bound::AtMost, 1.1, "x",
     Compare::Times, {"ScrollingList/100"}},
    {"first picture / a bare SDL window's", {"TimeToPicture/logo_ground/iterations:10"}, Bound::AtMost, 1.5, "x",
     Compare::Times, {"TimeToPicture/bare_window/iterations:10"}},
    {"logos' end to lobby, first launch, beyond the waits", {"LogosToLobby/first_launch/iterations:3"},
     Bound::AtMost, 500, "ms"},
    {"logos' end to lobby, later launch, beyond the waits", {"LogosToLobby/later_launch/iterations:3"},
     Bound::AtMost, 500, "ms"},
    {"tap to mark, offline", {"TapToMarkOffline/iterations:5", "max_frames"}, Bound::AtMost, 2, "frames"},
    {"tap to mark, over loopback", {"TapToMarkOverLoopback/iterations:40", "max_ms"}, Bound::AtMost, 50, "ms"},
    {"match: own work p99", {"MatchFrames/iterations:1", "p99_ms"}, Bound::AtMost, 2, "ms"},
    {"match: worst frame of a photo change", {"MatchFrames/iterations:1", "photo_change_max_ms"}, Bound::AtMost, 16,
     "ms"},
    {"match, rubbing paint under cars: p99", {"RubbingPaintUnderCars/iterations:6000", "p99_ms"}, Bound::AtMost, 2,
     "ms"},
    {"processor time of a match frame / the bare program's", {"WholeGame/iterations:1", "match_frame_ms"}, Bound::AtMost, 2,
     "x", Compare::Times, {"WholeGame/iterations:1", "bare_frame_ms"}},
    {"memory in the lobby beyond the bare program", {"WholeGame/iterations:1", "lobby_mib"}, Bound::AtMost, 72, "MiB",
     Compare::Beyond, {"WholeGame/iterations:1", "bare_resident_mib"}},
    {"memory in a match beyond the bare program", {"WholeGame/iterations:1", "match_mib"}, Bound::AtMost, 120, "MiB",
     Compare::Beyond, {"WholeGame/iterations:1", "bare_resident_mib"}},
    {"minimised, paused by the game itself: share of a core", {"WholeGame/iterations:1", "minimised_core_percent"},
     Bound::Under, 2, "%"},
    {"minimised by the window manager: share of a core", {"Minimised/iterations:1", "core_percent"}, Bound::Under, 2,
     "%"},
    {"memory in a match through the menus beyond the bare program", {"MemoryOverMatches/iterations:1", "match_mib"},
     Bound::AtMost, 110, "MiB", Compare::Beyond, {"MemoryOverMatches/iterations:1", "bare_resident_mib"}},
    {"memory in the lobby after the 5th match beyond the bare program",
     {"MemoryOverMatches/iterations:1", "after_5th_match_mib"}, Bound::AtMost, 80, "MiB", Compare::Beyond,
     {"MemoryOverMatches/iterations:1", "bare_resident_mib"}},
    {"memory growth from the 5th match to the 10th", {"MemoryOverMatches/iterations:1", "growth_percent"}, Bound::Under,
     5, "%"},
    {"backend's growth from the 5th match to the 10th", {"MemoryOverMatches/iterations:1", "backend_growth_mib"},
     Bound::Under, 1, "MiB"},
    {"lobby at idle after the matches, outside the renderer: share of a core",
     {"MemoryOverMatches/iterations:1", "lobby_idle_core_percent"}, Bound::AtMost, 10, "%"},
};
// clang-format on

/// Prints as the console does, and keeps each figure of every run, and the error of every run that failed.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    // The library calls this with each batch of finished runs. What is kept here is read by
    // PrintBudgets once all the benchmarks are over.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean and its own
            // median. Kept among the runs, they would distort the median taken here.
            if (run.run_type != Run::RT_Iteration) continue;
            std::string name = run.run_name.function_name;
            // Other parts of the library's run name, such as "real_time" or "manual_time", are
            // left out, so the names in BUDGETS must not have them either.
            for (const std::string& part : {run.run_name.args, run.run_name.iterations}) {
                if (!part.empty()) name += "/" + part;
            }
            // A failed run leaves its message but no figures. A later failure under the same name
            // replaces the message.
            if (run.error_occurred) {
                errors[name] = run.error_message;
                continue;
            }
            // The accumulated time covers all iterations and is in seconds, so 4 s over 10
            // iterations is kept as 0.4. For a benchmark with UseManualTime it is the sum of what
            // SetIterationTime was given.
            seconds[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                counters[fmt::format("{} {}", name, counter)].push_back(value);
        }
    }

    /// The median of the runs; nothing when there were none.
    std::optional<double> Median(const Figure& figure, std::string_view unit) const {
        const auto& kept = figure.counter.empty() ? seconds : counters;
        // Must match the key that ReportRuns builds, with one space between the benchmark and its
        // counter.
        const std::string key = figure.counter.empty() ? std::string(figure.benchmark)
                                                       : fmt::format("{} {}", figure.benchmark, figure.counter);
        const auto found = kept.find(key);
        if (found == kept.end() || found->second.empty()) return std::nullopt;
        // A copy, since sorting must leave the kept runs as they are.
        std::vector<double> values = found->second;
        std::ranges::sort(values);
        // With an even number of runs this is the upper of the middle two: of four, the third
        // smallest.
        const double median = values[values.size() / 2];
        // A counter is already in the unit that its benchmark chose, so the unit asked for matters
        // to times alone.
        if (!figure.counter.empty()) return median;
        return median * (unit == "ms" ? 1e3 : unit == "µs" ? 1e6 : 1);
    }

    // Looks among the times even for a counter's figure, because every run that succeeds adds
    // exactly one time.
    size_t Runs(const Figure& figure) const {
        const auto found = seconds.find(std::string(figure.benchmark));
        return found == seconds.end() ? 0 : found->second.size();
    }

    /// Why the benchmark behind the figure failed; nothing when it did not.
    std::optional<std::string> Error(const Figure& figure) const {
        const auto found = errors.find(std::string(figure.benchmark));
        return found == errors.end() ? std::nullopt : std::optional(found->second);
    }

    // A failure counts as having run; otherwise a session in which everything failed would end as
    // if nothing had been asked for.
    bool HasRunAny() const { return !seconds.empty() || !errors.empty(); }
    const std::map<std::string, std::string>& Errors() const { return errors; }

private:
    // Times in seconds by benchmark name, and counters by "name counter", with one value for each
    // run that succeeded.
    std::map<std::string, std::vector<double>> seconds, counters;
    std::map<std::string, std::string> errors;
};

/// The figures' column, as wide as the longest.
constexpr size_t WHAT_WIDTH =
    std::ranges::max(BUDGETS, {}, [](const Budget& budget) { return budget.what.size(); }).what.size();

std::string_view Sign(Bound bound) {
    switch (bound) {
        case Bound::AtMost: return "<=";
        case Bound::Under: return "<";
        case Bound::AtLeast: return ">=";
    }
    return "";
}

/// Returns the number of budgets missed, counting each benchmark that failed as a miss.
int PrintBudgets(const KeepingReporter& reporter) {
    if (!reporter.HasRunAny()) {
        fmt::print("\nNo benchmark ran, so no budget was checked.\n");
        return 0;
    }
    fmt::print("\n{:<{}} {:>16} {:<14} {}\n", "Figure", WHAT_WIDTH, "Measured", "Budget", "");
    int misses = 0, held = 0;
    // Names already reported through a budget, so that the last loop does not count them again.
    std::set<std::string> failedWithBudget;
    for (const Budget& budget : BUDGETS) {
        const std::string limit = fmt::format("{} {:g} {}", Sign(budget.bound), budget.limit, budget.unit);
        // The figure's own error goes before that of its base. Either one settles the row, even if
        // other repetitions succeeded.
        const std::optional<std::string> error =
            reporter.Error(budget.figure) ? reporter.Error(budget.figure) : reporter.Error(budget.base);
        if (error) {
            // Counted by row, not by benchmark: if WholeGame fails, each of its four rows is a
            // miss.
            ++misses;
            // Both names go in, because when both benchmarks failed only the figure's error is
            // printed here.
            failedWithBudget.insert({std::string(budget.figure.benchmark), std::string(budget.base.benchmark)});
            fmt::print("{:<{}} {:>16} {:<14} MISSED: {}\n", budget.what, WHAT_WIDTH, "failed", limit, *error);
            continue;
        }
        // A comparison's unit may be "x", which is no unit of time. Both sides are then taken in
        // milliseconds, which cancel out in a ratio: 300 ms against 200 ms gives 1.5.
        const std::string_view timeUnit = budget.compare == Compare::Alone ? budget.unit : "ms";
        std::optional<double> value = reporter.Median(budget.figure, timeUnit);
        const std::optional<double> base = reporter.Median(budget.base, timeUnit);
        // Without a base there is nothing to compare with, so the value is dropped and the row
        // reads "not run".
        if (value && budget.compare != Compare::Alone) {
            value =
                base ? std::optional(budget.compare == Compare::Times ? *value / *base : *value - *base) : std::nullopt;
        }
        // Neither a miss nor held, so running a few benchmarks through a filter does not fail for
        // the rest.
        if (!value) {
            fmt::print("{:<{}} {:>16} {:<14} not run\n", budget.what, WHAT_WIDTH, "-", limit);
            continue;
        }
        // A NaN, as from 0 / 0 in a ratio, fails each of these comparisons and so counts as a
        // miss.
        const bool holds = budget.bound == Bound::AtMost  ? *value <= budget.limit
                           : budget.bound == Bound::Under ? *value < budget.limit
                                                          : *value >= budget.limit;
        misses += !holds;
        held += holds;
        const size_t runs = reporter.Runs(budget.figure);
        // Value and unit take 9 + 1 + 6 characters, the 16 of the "Measured" column in the other
        // rows.
        fmt::print("{:<{}} {:>9.5g} {:<6} {:<14} {}{}\n", budget.what, WHAT_WIDTH, *value, budget.unit, limit,
                   holds ? "holds" : "MISSED", runs > 1 ? fmt::format(" (median of {})", runs) : "");
    }
    // What remains are failed benchmarks that no budget names, such as LayingOutText/score. They
    // have no limit to show but still make the program fail.
    for (const auto& [name, error] : reporter.Errors()) {
        if (failedWithBudget.contains(name)) continue;
        ++misses;
        fmt::print("{:<{}} {:>16} {:<14} MISSED: {}\n", name, WHAT_WIDTH, "failed", "", error);
    }
    if (misses > 0) {
        fmt::print("\n{} missed.\n", misses);
    } else {
        // The second number is the whole table, so the gap between the two is the rows that were
        // not run.
        fmt::print("\nEvery budget that was run holds: {} of {}.\n", held, std::size(BUDGETS));
    }
    return misses;
}

}  // namespace
}  // namespace glintrove

int main(int argc, char** argv) {
    using namespace glintrove;
    try {
        // These three modes bypass the benchmarks and the budgets, and their result is the exit
        // code. They have to be handled before the library sees the arguments, since it would
        // report them as unrecognised.
        if (argc == 3 && std::string_view(argv[1]) == "--whole-game") return RunWholeGame(argv[2]);
        if (argc == 3 && std::string_view(argv[1]) == "--many-matches") return RunManyMatches(argv[2]);
        if (argc == 2 && std::string_view(argv[1]) == "--minimised") return RunMinimised();
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }

    // Takes the library's own flags out of argv, so whatever is left after the program's name is
    // an error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The number of misses is reduced to 0 or 1, because an exit status keeps only its low eight
    // bits and 256 misses would read as success.
    return PrintBudgets(reporter) == 0 ? 0 : 1;
}
