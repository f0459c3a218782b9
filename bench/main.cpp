#include <malloc.h>

#include <fstream>

#include "bench.h"
#include "engine/core/system/command_line.h"
#include "engine/core/text.h"

using namespace atlas;
using namespace atlas::bench;

namespace {

const Scenario kFloor("floor", MeasureFloor);

void ForgetPeakMemory() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
    const std::string after_label =
        engine::Split(engine::ReadFile("/proc/self/status"), "VmHWM:").at(1);
    return engine::ParseInt64(engine::Split(after_label, "kB").front()).value() / 1024.0;
}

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
            fmt::print("{:<10}{:>11}{:>11}{:>9}{:>11}{:>7}{:>9}\n", "scenario", "median ms",
                       "p99 ms", "ratio", "cpu ratio", "draws", "peak MB");
        }
        std::vector<std::string> entries;
        for (const Scenario* scenario : scenarios) {
            ForgetPeakMemory();
            const Result result = scenario->run();
            const double peak = PeakMegabytes();
            // Measured afresh beside each scenario, since a machine's speed drifts.
            const Timing reference = result.reference      ? *result.reference
                                     : scenario == &kFloor ? result.timing
                                                           : MeasureFloor().timing;
            const double ratio = result.timing.median / reference.median;
            entries.push_back(
                fmt::format(R"("{}": {{"ratio": {:.4f}, "draw_calls": {}, "peak_mb": {:.1f}}})",
                            scenario->name, ratio, result.draw_calls, peak));
            if (json) continue;
            fmt::print("{:<10}{:>11.3f}{:>11.3f}{:>9.3f}{:>11.3f}{:>7}{:>9.0f}  {}\n",
                       scenario->name, result.timing.median, result.timing.p99, ratio,
                       result.timing.processor / reference.processor, result.draw_calls, peak,
                       result.note);
            std::fflush(stdout);
        }
        if (json) fmt::print("{{{}}}\n", engine::Join(entries, ", "));
        return engine::CallbackFailures() == 0 ? 0 : 1;
    });
}
