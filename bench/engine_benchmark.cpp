// Times a whole Calculate on every job under bench/jobs and reports its forward steps.
// The literal search runs only when asked for (--benchmark_filter=Literal): it takes from
// seconds to minutes a job.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/search.h>
#include <spaltwerk/formats/job_file.h>
#include "literal_run.h"

namespace {

using namespace spaltwerk;

// Times the whole of calculate(), reading the fields included. One PlanTable serves all
// iterations, so each run after the first starts with the table as the run before left it.
void calculateJob(benchmark::State& state, const engine::JobFields& fields) {
    engine::PlanTable planTable;
    engine::Calculation calculation;
    for (auto _ : state) {
        calculation = engine::calculate(fields, planTable);
        benchmark::DoNotOptimize(calculation.lines.data());
    }
    // The counters are plain assignments after the loop, so they show the last iteration's
    // figures, not a sum.
    state.counters["steps"] = calculation.stats.steps;
    state.counters["wholes"] = static_cast<double>(calculation.plan.wholes.size());
}

// Reads, checks and sorts the job before the timed loop, so the time covers the search alone and
// is narrower than what calculateJob measures.
void literalSearch(benchmark::State& state, const engine::JobFields& fields) {
    engine::Job job = engine::readJob(fields);
    engine::checkAndSortJob(job);
    engine::SearchResult result;
    for (auto _ : state) {
        result = reference::searchBestPlan(job);
    }
    state.counters["steps"] = result.steps;
}

// Registers two benchmarks for each .job file lying directly in the directory; subdirectories are
// not searched. Each registration keeps its own copy of the fields, which therefore outlive the
// loop.
void registerJobs() {
    std::vector<std::filesystem::path> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(SPALTWERK_BENCH_JOBS)) {
        if (entry.path().extension() == ".job") {
            jobs.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the report's order the same from
    // run to run.
    std::sort(jobs.begin(), jobs.end());
    for (const auto& path : jobs) {
        std::ifstream file(path, std::ios::binary);
        const engine::JobFields fields = formats::readJobFile(file);
        const std::string name = path.stem().string();
        benchmark::RegisterBenchmark(("Calculate/" + name).c_str(), calculateJob, fields)
            ->Unit(benchmark::kMillisecond);
        // A fixed single iteration stops the library from repeating a slow search to reach its
        // minimum measuring time.
        benchmark::RegisterBenchmark(("Literal/" + name).c_str(), literalSearch, fields)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Every job file is read here, even those whose benchmarks the filter then leaves out.
    registerJobs();
    // Must look before Initialize, which removes the flags it recognises from argv.
    const bool filtered = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::string_view(arg).starts_with("--benchmark_filter");
    });
    benchmark::Initialize(&argc, argv);
    if (!filtered) {
        benchmark::SetBenchmarkFilter("Calculate");  // the literal search only when asked for
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
