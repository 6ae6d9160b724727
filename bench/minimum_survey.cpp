// Runs the window's search and the minimum plan side by side on seeded realistic random jobs
// (or on job files) and prints, for each job, both plans' wholes, the bound, whether the
// minimum is proven and the minimum's time; then the summary.
//
//   minimum_survey [JOBS [SEED [FIRST [any]]]]  JOBS random realistic jobs (default 300) from
//                                         SEED (default 1), those before FIRST drawn but not
//                                         run; with "any", jobs of any shape the checks accept
//   minimum_survey FILE.job...        the given job files

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/minimum/minimum_plan.h>
#include "random_jobs.h"

namespace {

using namespace spaltwerk;

struct Row {
    std::string name;
    int parts = 0;
    int window = 0;
    int minimum = 0;
    int bound = 0;
    bool proven = false;
    double milliseconds = 0.0;
};

Row survey(const std::string& name, const engine::CheckedJob& checked) {
    const engine::Job& job = checked.sorted;
    Row row;
    row.name = name;
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        row.parts += job.counts[t];
    }
    const engine::Plan window = testing::windowPlanOf(checked);
    const auto start = std::chrono::steady_clock::now();
    const minimum::MinimumPlan plan = minimum::findMinimumPlan(checked, window);
    row.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    row.window = static_cast<int>(window.wholes.size());
    row.minimum = static_cast<int>(plan.plan.wholes.size());
    row.bound = plan.lowerBound;
    row.proven = plan.proven;
    std::printf(
        "%-28s W=%10d loss=%3d parts=%4d window=%4d minimum=%4d bound=%4d proven=%d ms=%8.2f\n",
        name.c_str(), job.wholeSize, job.lossPerCut, row.parts, row.window, row.minimum, row.bound,
        row.proven ? 1 : 0, row.milliseconds);
    return row;
}

engine::CheckedJob checkedJobOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const engine::Job typed = engine::readJob(formats::readJobFile(file));
    engine::CheckedJob job{typed, typed};
    engine::checkAndSortJob(job.sorted);
    return job;
}

void summarize(std::vector<Row> rows) {
    if (rows.empty()) {
        return;
    }
    const auto proven =
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.proven; });
    const auto within50 = std::count_if(rows.begin(), rows.end(),
                                        [](const Row& r) { return r.milliseconds <= 50.0; });
    std::printf("\njobs=%zu proven=%ld (%.1f%%) within_50ms=%ld\n", rows.size(), proven,
                100.0 * static_cast<double>(proven) / static_cast<double>(rows.size()), within50);
    for (const Row& r : rows) {
        if (r.minimum < r.window) {
            std::printf("fewer: %s parts=%d window=%d minimum=%d (-%d)\n", r.name.c_str(), r.parts,
                        r.window, r.minimum, r.window - r.minimum);
        }
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.milliseconds < b.milliseconds; });
    std::printf("median_ms=%.2f slowest=%s ms=%.2f\n", rows[rows.size() / 2].milliseconds,
                rows.back().name.c_str(), rows.back().milliseconds);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Row> rows;
    if (argc > 1 && std::string(argv[1]).ends_with(".job")) {
        for (int i = 1; i < argc; ++i) {
            rows.push_back(survey(argv[i], checkedJobOfFile(argv[i])));
        }
    } else {
        const int jobs = argc > 1 ? std::stoi(argv[1]) : 300;
        const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1u;
        const int first = argc > 3 ? std::stoi(argv[3]) : 0;
        const bool anyShape = argc > 4 && std::string(argv[4]) == "any";
        testing::Random random(seed);
        for (int j = 0; j < jobs; ++j) {
            const engine::CheckedJob job =
                anyShape ? testing::anyAcceptedJob(random) : testing::realisticJob(random);
            if (j >= first) {
                rows.push_back(
                    survey("random_" + std::to_string(seed) + "_" + std::to_string(j), job));
            }
        }
    }
    summarize(rows);
}
