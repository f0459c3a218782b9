/*
 * Runs the chosen scenarios one after another and reports how each compares with its reference, as
 * a table or as JSON. For each one the peak memory is reset, the scenario run and the peak read,
 * and only then is the floor measured if the result brings no reference of its own. The ratio and
 * memory growth are checked against a table of limits, and the exit code tells whether all stayed
 * within them.
 */
#include <malloc.h>

#include <fstream>
#include <map>
#include <optional>

#include "bench.h"
#include "engine/core/system/command_line.h"
#include "engine/core/text.h"

using namespace atlas;
using namespace atlas::bench;

namespace {

// Has a name so that the main loop can recognise it by address and use its own timing as the
// reference, rather than measure the floor twice.
const Scenario kFloor("floor", MeasureFloor);

// An empty limit is not checked. In the table below `{2}` limits the ratio alone, while `{2, 0.5}`
// limits the growth too.
struct Limits {
    std::optional<double> ratio, growth_mb;
};

/// What each scenario must stay within, so that a regression shows.
const std::map<std::string, Limits> kLimits = {
    {"book", {2}},     {"closeup", {2.5}}, {"cycle", {2, 0.5}}, {"dab", {0.1}},
    {"idle", {0.02}},  {"orbit", {1.5}},   {"paint", {2.5}},    {"pick", {0.01}},
    {"record", {1.6}}, {"start", {3}},     {"undo", {60}},
};

// Free heap goes back to the system first, so that what earlier scenarios released does not count
// towards the next peak.
void ForgetPeakMemory() {
    ::malloc_trim(0);
    // On Linux, writing 5 here resets the peak resident size to the current one. The temporary
    // stream is flushed as it is destroyed, at the end of this statement.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Takes the text between the label and the next "kB". The kernel counts in units of 1,024 bytes,
// so 204,800 kB gives 200.
double PeakMegabytes() {
    const std::string after_label =
        engine::Split(engine::ReadFile("/proc/self/status"), "VmHWM:").at(1);
    return engine::ParseInt64(engine::Split(after_label, "kB").front()).value() / 1024.0;
}

// Named scenarios come back in the order given, and one named twice runs twice. With no names, all
// run in order of name, whatever order they enrolled in.
std::vector<const Scenario*> Choose(const std::vector<std::string>& names) {
    std::vector<const Scenario*> all = Scenario::All(), chosen;
    std::ranges::sort(all, {}, &Scenario::name);
    for (const std::string& name : names) {
        const auto at = std::ranges::find(all, name, &Scenario::name);
        if (at == all.end()) throw std::runtime_error("there is no scenario " + name);
        chosen.push_back(*at);
    }
    return names.empty() ? all : chosen;
}

/// What went past the scenario's limits, for the reader; empty if nothing did.
std::string Overruns(const Limits& limits, double ratio, std::optional<double> growth) {
    std::vector<std::string> over;
    // Only going past the limit counts: a ratio of exactly 1.5 under a limit of 1.5 passes.
    if (limits.ratio && ratio > *limits.ratio) {
        over.push_back(fmt::format("ratio {:.3f} over {}", ratio, *limits.ratio));
    }
    // Needs both a limit and a measured growth, so a scenario that watches no memory cannot fail
    // here.
    if (limits.growth_mb && growth && *growth > *limits.growth_mb) {
        over.push_back(fmt::format("growth {:.2f} MB over {}", *growth, *limits.growth_mb));
    }
    return engine::Join(over, ", ");
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    std::vector<std::string> names;
    engine::CommandLine line("atlas-bench",
                             "Times the app's scenarios against drawing the bare skin.");
    line.Flag("--json", json, "Print the results as JSON");
    line.Rest("SCENARIO", names, "Those to run; all if none is given");
    return line.Run(argc, argv, [&] {
        const std::vector<const Scenario*> scenarios = Choose(names);
        if (!json) {
            fmt::print("{:<10}{:>11}{:>11}{:>9}{:>7}{:>11}{:>7}{:>9}{:>11}\n", "scenario",
                       "median ms", "p99 ms", "ratio", "limit", "cpu ratio", "draws", "peak MB",
                       "growth MB");
        }
        std::vector<std::string> entries, overruns;
        for (const Scenario* scenario : scenarios) {
            ForgetPeakMemory();
            const Result result = scenario->run();
            // Read before the floor may run below, which could raise the peak.
            const double peak = PeakMegabytes();
            // Measured afresh beside each scenario, since a machine's speed drifts.
            const Timing reference = result.reference      ? *result.reference
                                     : scenario == &kFloor ? result.timing
                                                           : MeasureFloor().timing;
            // Medians are compared, so a few slow frames hardly move it: 6 ms against 4 ms gives
            // 1.5.
            const double ratio = result.timing.median / reference.median;
            const auto limits = kLimits.find(scenario->name);
            // A scenario missing from the table, such as the floor, has no limits.
            const Limits limit = limits == kLimits.end() ? Limits() : limits->second;
            const std::string over = Overruns(limit, ratio, result.growth_mb);
            if (!over.empty()) overruns.push_back(scenario->name + ": " + over);
            const std::string growth =
                result.growth_mb ? fmt::format(", \"growth_mb\": {:.2f}", *result.growth_mb) : "";
            entries.push_back(
                fmt::format(R"("{}": {{"ratio": {:.4f}, "draw_calls": {}, "peak_mb": {:.1f}{}}})",
                            scenario->name, ratio, result.draw_calls, peak, growth));
            if (json) continue;
            fmt::print("{:<10}{:>11.3f}{:>11.3f}{:>9.3f}{:>7}{:>11.3f}{:>7}{:>9.0f}{:>11}  {}\n",
                       scenario->name, result.timing.median, result.timing.p99, ratio,
                       limit.ratio ? fmt::format("{}", *limit.ratio) : "",
                       result.timing.processor / reference.processor, result.draw_calls, peak,
                       result.growth_mb ? fmt::format("{:+.2f}", *result.growth_mb) : "",
                       result.note);
            // Shows each row as soon as it is done, even when the output goes to a pipe.
            std::fflush(stdout);
        }
        if (json) fmt::print("{{{}}}\n", engine::Join(entries, ", "));
        // Goes to the error stream, so that the JSON on standard output stays parseable.
        for (const std::string& overrun : overruns) {
            fmt::print(stderr, "over its limit: {}\n", overrun);
        }
        // A failure inside an engine callback fails the run too, even when every ratio is within
        // its limit.
        return engine::CallbackFailures() == 0 && overruns.empty() ? 0 : 1;
    });
}
