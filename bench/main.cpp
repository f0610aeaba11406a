// pcl5c-bench: runs the benchmarks, and prints their medians and the ratios that the module is held to. A
// ratio over its limit is marked but is no failure, since a busy machine can cause one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace pcl5c::bench {
namespace {

struct Goal {
    const char* measured;
    const char* base;
    int workRatio;  // how many times the base's work the measured one does
    double limit;
};

constexpr Goal kGoals[] = {{"ColorImage/ModuleOnly", "Memcpy", 1, 2.5},
                           {"TextPages/1000", "TextPages/100", 10, 1.15},
                           {"Paths/100000", "Paths/10000", 10, 1.15}};

// Repetitions are best run in random order, so the table waits for the last of them.
class Summary final : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_None) {}

    bool HasErrors() const { return std::ranges::any_of(m_runs, &Run::error_occurred); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.repetitions == 1 || run.aggregate_name == "median") {
                m_runs.push_back(run);
            }
        }
    }

    void Finalize() override {
        std::ranges::sort(m_runs, {}, [](const Run& run) {
            return std::pair(run.family_index, run.per_family_instance_index);
        });
        ConsoleReporter::ReportRuns(m_runs);
        std::puts("\nCPU time for the same work:");
        for (const Goal& goal : kGoals) PrintRatio(goal);
    }

private:
    std::optional<double> CpuTimeOf(const std::string& name) const {
        const auto run = std::ranges::find(m_runs, name, [](const Run& each) { return each.run_name.str(); });
        if (run == m_runs.end() || run->error_occurred) return std::nullopt;
        return run->GetAdjustedCPUTime();
    }

    void PrintRatio(const Goal& goal) const {
        const std::optional<double> measured = CpuTimeOf(goal.measured);
        const std::optional<double> base = CpuTimeOf(goal.base);
        if (!measured || !base) return;
        const double ratio = *measured / *base / goal.workRatio;
        std::printf("  %-22s %.2f times %-14s (limit %.2f)%s\n", goal.measured, ratio, goal.base, goal.limit,
                    ratio > goal.limit ? "  MISSED" : "");
    }

    std::vector<Run> m_runs;
};

}  // namespace
}  // namespace pcl5c::bench

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    pcl5c::bench::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    return summary.HasErrors() ? 1 : 0;
}
