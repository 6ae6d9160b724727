// The cut list's solver on seeded random cut lists of the kinds used to study several stock
// lengths and bins of several sizes, and on the largest cut list the limits allow: for each its
// cost, lower bound, gap, whether proven, and the processor time; then a summary for each class.
// Work limits are counts, so the costs and bounds are the same on every machine; the times are
// the machine's.
//
//   cut_list_benchmark [JOBS [SEED]]  JOBS cut lists a class (default 40) from SEED (default 1)
//   cut_list_benchmark largest        the largest cut list the limits allow, once
//   cut_list_benchmark thousand       1000 part types of 100 pieces on 5 stock lengths, once
//   cut_list_benchmark materials [JOBS [SEED]]  cut lists of 2 to 4 materials: the time of each
//                                    against the time of its materials planned one by one
//   cut_list_benchmark saw           the saw list and the labels of a plan of 100 000 pieces
//   cut_list_benchmark setups [JOBS [SEED]]  each list's distinct patterns and time without the
//                                    second stage and with it, summed for each class
//   cut_list_benchmark racks [JOBS [SEED]]  cut lists whose stock is a rack of many distinct
//                                    offcuts of few bars each, costs their lengths
//   cut_list_benchmark rack          a rack of 10 000 offcuts read, updated after a plan, written

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_list_check.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/formats/cut_list_csv.h>
#include <spaltwerk/formats/part_labels.h>
#include <spaltwerk/formats/saw_list.h>
#include <spaltwerk/engine/rack.h>
#include <spaltwerk/minimum/cut_list_solver.h>
#include "random_cut_lists.h"

namespace {

using namespace spaltwerk;

struct Row {
    std::string name;
    std::size_t partTypes = 0;
    std::int64_t pieces = 0;
    std::size_t stockTypes = 0;
    bool planned = false;
    bool proven = false;
    double gapPercent = 0.0;
    double milliseconds = 0.0;
    engine::Decimal cost;
    std::int64_t patterns = 0;
    std::int64_t patternsLowerBound = 0;
};

struct JobClass {
    const char* name;
    int leastTypes;
    int mostTypes;
    int mostPerType;
};

// Up to 100 part types in the first two classes, which the targets speak of.
constexpr JobClass kClasses[] = {
    {"small", 10, 25, 50},
    {"medium", 26, 100, 100},
    {"large", 101, 200, 60},
};

// The class's jobth random cut list: every other one costs its lengths.
engine::CutList randomOfClass(testing::Random& random, const JobClass& jobClass, int job) {
    testing::CutListKind kind;
    kind.partTypes = random.between(jobClass.leastTypes, jobClass.mostTypes);
    kind.mostPerType = jobClass.mostPerType;
    kind.costsAreLengths = job % 2 == 0;
    kind.withOffcuts = random.oneIn(2);
    kind.limitedCounts = !random.oneIn(4);
    return testing::randomCutList(random, kind);
}

Row solve(const std::string& name, const engine::CutList& cutList,
          const minimum::WorkLimits& limits = minimum::cutListWorkLimits()) {
    Row row;
    row.name = name;
    row.partTypes = cutList.parts.size();
    row.stockTypes = cutList.stock.size();
    for (const engine::PartType& part : cutList.parts) {
        row.pieces += part.count;
    }
    const engine::CutListCheck checked = engine::checkCutList(cutList);
    if (const auto* refusal = std::get_if<engine::CutListRefusal>(&checked)) {
        std::printf("%-22s refused: %s\n", name.c_str(),
                    engine::refusalMessage(cutList, *refusal, true).c_str());
        return row;
    }
    const std::clock_t start = std::clock();
    const minimum::CutListOutcome outcome =
        minimum::solveCutList(std::get<engine::CheckedCutList>(checked), limits);
    row.milliseconds =
        1000.0 * static_cast<double>(std::clock() - start) / static_cast<double>(CLOCKS_PER_SEC);
    const auto* solution = std::get_if<engine::CheckedCutPlan>(&outcome);
    if (solution == nullptr) {
        std::printf("%-22s no plan\n", name.c_str());
        return row;
    }
    row.planned = true;
    row.proven = solution->figures().proven;
    const double cost = static_cast<double>(solution->figures().cost.thousandths);
    const double bound = static_cast<double>(solution->figures().lowerBound.thousandths);
    row.gapPercent = bound > 0.0 ? 100.0 * (cost - bound) / bound : 0.0;
    row.cost = solution->figures().cost;
    row.patterns = solution->figures().patterns;
    row.patternsLowerBound = solution->figures().patternsLowerBound;
    std::printf(
        "%-22s types=%4zu pieces=%6lld stock=%3zu wholes=%6zu cost=%14s bound=%14s gap=%7.4f%% "
        "proven=%d patterns=%4lld>=%4lld ms=%9.1f\n",
        name.c_str(), row.partTypes, static_cast<long long>(row.pieces), row.stockTypes,
        solution->plan().wholes.size(), engine::formatDecimal(solution->figures().cost).c_str(),
        engine::formatDecimal(solution->figures().lowerBound).c_str(), row.gapPercent,
        row.proven ? 1 : 0, static_cast<long long>(row.patterns),
        static_cast<long long>(row.patternsLowerBound), row.milliseconds);
    std::fflush(stdout);
    return row;
}

void summarize(const char* name, std::vector<Row> rows) {
    if (rows.empty()) {
        return;
    }
    const auto planned = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.planned; });
    const auto proven = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.proven; });
    double worstGap = 0.0;
    for (const Row& r : rows) {
        worstGap = std::max(worstGap, r.gapPercent);
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.milliseconds < b.milliseconds; });
    std::printf("%s: jobs=%zu planned=%ld proven=%ld (%.1f%%) worst_gap=%.4f%% median_ms=%.1f "
                "slowest=%s ms=%.1f\n",
                name, rows.size(), planned, proven,
                100.0 * static_cast<double>(proven) / static_cast<double>(rows.size()), worstGap,
                rows[rows.size() / 2].milliseconds, rows.back().name.c_str(),
                rows.back().milliseconds);
}

// The most part types and pieces the limits allow, a hundred pieces each, on bought lengths
// as many as given and, where there are more stock types, offcuts for the rest.
engine::CutList thousandPartTypes(int boughtLengths, std::int64_t stockTypes) {
    testing::Random random(4242);
    testing::CutListKind kind;
    kind.partTypes = static_cast<int>(engine::kMaxCutListPartTypes);
    kind.mostPerType = 1;
    kind.leastStockTypes = boughtLengths;
    kind.mostStockTypes = boughtLengths;
    kind.withOffcuts = false;
    engine::CutList cutList = testing::randomCutList(random, kind);
    const std::int64_t each = engine::kMaxCutListPieces / engine::kMaxCutListPartTypes;
    for (engine::PartType& part : cutList.parts) {
        part.count = each;
    }
    for (engine::StockType& stock : cutList.stock) {
        stock.count.reset();
    }
    while (static_cast<std::int64_t>(cutList.stock.size()) < stockTypes) {
        cutList.stock.push_back({engine::Decimal::whole(random.between(5, 40) * 100),
                                 random.between(1, 3), {}, {}, true});
    }
    return cutList;
}

// A rack of many distinct offcuts as stock: 5 to 30 lengths of 2000 to 3200 with 1 to 5 bars
// each, costs their lengths; 50 to 150 part types of 1 to 3 pieces of 150 to 1000, as many as
// two thirds of the rack holds.
engine::CutList rackCutList(testing::Random& random) {
    engine::CutList cutList;
    std::int64_t rackLength = 0;
    const int lengths = random.between(5, 30);
    for (int s = 0; s < lengths; ++s) {
        const int length = random.between(20000, 32000) * 100;  // thousandths: to a tenth
        const int bars = random.between(1, 5);
        engine::StockType& stock = cutList.stock.emplace_back();
        stock.size.thousandths = length;
        stock.count = bars;
        rackLength += static_cast<std::int64_t>(length) * bars;
    }
    std::int64_t partsLength = 0;
    const int types = random.between(50, 150);
    for (int p = 0; p < types; ++p) {
        const int length = random.between(1500, 10000) * 100;
        const int count = random.between(1, 3);
        if (3 * (partsLength + static_cast<std::int64_t>(length) * count) > 2 * rackLength) {
            break;
        }
        engine::PartType& part = cutList.parts.emplace_back();
        part.size.thousandths = length;
        part.count = count;
        partsLength += static_cast<std::int64_t>(length) * count;
    }
    return cutList;
}

// The processor time of the least of three runs, and the outcome: one run alone is noisy on
// the small lists.
template <typename Solve>
double leastMilliseconds(const Solve& solve) {
    double least = 0.0;
    for (int run = 0; run < 3; ++run) {
        const std::clock_t start = std::clock();
        solve();
        const double ms =
            1000.0 * static_cast<double>(std::clock() - start) / static_cast<double>(CLOCKS_PER_SEC);
        least = run == 0 ? ms : std::min(least, ms);
    }
    return least;
}

// The time of a cut list of several materials against the sum of its materials planned as cut
// lists of their own; the costs must agree.
void compareMaterials(int jobs, unsigned seed) {
    testing::Random random(seed);
    double together = 0.0;
    double oneByOne = 0.0;
    double worst = 0.0;
    for (int j = 0; j < jobs; ++j) {
        testing::CutListKind kind;
        kind.partTypes = random.between(10, 40);
        kind.mostPerType = 40;
        kind.costsAreLengths = j % 2 == 0;
        kind.withOffcuts = random.oneIn(2);
        const engine::CutList cutList = testing::materialsCutList(random, kind, random.between(2, 4));
        const engine::CheckedCutList checked =
            std::get<engine::CheckedCutList>(engine::checkCutList(cutList));
        std::optional<minimum::CutListOutcome> joined;
        const double joinedMs = leastMilliseconds([&] { joined = minimum::solveCutList(checked); });
        double aloneMs = 0.0;
        engine::Decimal aloneCost;
        for (std::size_t m = 0; m < checked.materials().size(); ++m) {
            const engine::CheckedCutList one =
                std::get<engine::CheckedCutList>(engine::checkCutList(testing::oneMaterialOf(checked, m)));
            std::optional<minimum::CutListOutcome> outcome;
            aloneMs += leastMilliseconds([&] { outcome = minimum::solveCutList(one); });
            if (const auto* plan = std::get_if<engine::CheckedCutPlan>(&*outcome)) {
                aloneCost.thousandths += plan->figures().cost.thousandths;
            }
        }
        const auto* plan = std::get_if<engine::CheckedCutPlan>(&*joined);
        const bool same = plan != nullptr && plan->figures().cost == aloneCost;
        const double ratio = aloneMs > 0.0 ? joinedMs / aloneMs : 1.0;
        std::printf("materials_%u_%d materials=%zu together_ms=%.1f one_by_one_ms=%.1f ratio=%.3f "
                    "same_cost=%d\n",
                    seed, j, checked.materials().size(), joinedMs, aloneMs, ratio, same ? 1 : 0);
        together += joinedMs;
        oneByOne += aloneMs;
        worst = std::max(worst, ratio);
    }
    std::printf("materials: jobs=%d together_ms=%.1f one_by_one_ms=%.1f ratio=%.3f worst=%.3f\n",
                jobs, together, oneByOne, together / oneByOne, worst);
}

// The second stage on each list of the classes (and lists of at most 20 part types): the plan's
// distinct patterns with the stage left out and with it, the bound on them, and both times; the
// costs must agree.
void compareSetups(int jobs, unsigned seed) {
    testing::Random random(seed);
    minimum::WorkLimits off = minimum::cutListWorkLimits();
    off.patternWork = 0;
    struct Sum {
        std::int64_t before = 0, after = 0, bound = 0;
        int lists = 0, nearBound = 0, costChanged = 0;
        double offMs = 0.0, onMs = 0.0;
    };
    const JobClass few{"few", 5, 20, 30};
    std::vector<JobClass> classes{few};
    classes.insert(classes.end(), std::begin(kClasses), std::end(kClasses));
    for (const JobClass& jobClass : classes) {
        Sum sum;
        for (int j = 0; j < jobs; ++j) {
            const engine::CutList cutList = randomOfClass(random, jobClass, j);
            const std::string name =
                std::string(jobClass.name) + "_" + std::to_string(seed) + "_" + std::to_string(j);
            const Row without = solve(name + "_off", cutList, off);
            const Row with = solve(name + "_on", cutList);
            if (!without.planned || !with.planned) {
                continue;
            }
            ++sum.lists;
            sum.before += without.patterns;
            sum.after += with.patterns;
            sum.bound += with.patternsLowerBound;
            sum.nearBound += with.patterns <= with.patternsLowerBound + 1 ? 1 : 0;
            sum.costChanged += with.cost != without.cost ? 1 : 0;
            sum.offMs += without.milliseconds;
            sum.onMs += with.milliseconds;
        }
        std::printf("setups %s: lists=%d patterns_before=%lld after=%lld (%.1f%% fewer) "
                    "bound=%lld within_one_of_bound=%d cost_changed=%d off_ms=%.1f on_ms=%.1f\n",
                    jobClass.name, sum.lists, static_cast<long long>(sum.before),
                    static_cast<long long>(sum.after),
                    sum.before > 0 ? 100.0 * static_cast<double>(sum.before - sum.after) /
                                         static_cast<double>(sum.before)
                                   : 0.0,
                    static_cast<long long>(sum.bound), sum.nearBound, sum.costChanged, sum.offMs,
                    sum.onMs);
        std::fflush(stdout);
    }
}

}  // namespace

// A plan of the largest list the limits allow, cut the plain way: each whole as many pieces of
// one part type as fit. The writers' time does not depend on how good the plan is.
engine::CheckedCutPlan largePlan(const engine::CutList& cutList) {
    const engine::CheckedCutList checked =
        std::get<engine::CheckedCutList>(engine::checkCutList(cutList));
    const engine::WholeRule rule = checked.wholeRule(0);
    engine::CutPlan plan;
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        const std::int64_t length = rule.pieceLength(cutList.parts[p].size.thousandths);
        for (std::int64_t left = cutList.parts[p].count; left > 0;) {
            engine::CutWhole& whole = plan.wholes.emplace_back();
            for (std::int64_t n = 1; left > 0 && rule.fits(n * length, n); ++n, --left) {
                whole.pieces.push_back(p);
            }
        }
    }
    std::vector<engine::Decimal> bounds(checked.materials().size());
    return engine::checkCutPlan(checked, std::move(plan), bounds);
}

void writeSawListAndLabels() {
    const engine::CheckedCutPlan plan = largePlan(thousandPartTypes(1, 1));
    std::size_t bytes = 0;
    const double saw = leastMilliseconds([&] { bytes = formats::sawListText(plan, true).size(); });
    const double labels = leastMilliseconds([&] { bytes += formats::labelsCsv(plan, true).size(); });
    std::printf("saw: pieces=%lld wholes=%zu saw_list_ms=%.1f labels_ms=%.1f bytes=%zu\n",
                static_cast<long long>(engine::kMaxCutListPieces), plan.plan().wholes.size(), saw,
                labels, bytes);
}

// A rack of 10 000 offcuts, of which a job used every tenth and left 200 remnants: the rack
// read as its file, updated and written again.
void updateRack() {
    testing::Random random(2912);
    std::vector<engine::StockType> rack;
    for (int r = 0; r < 10'000; ++r) {
        // Not "R" + number: that trips GCC 12's false -Wrestrict (GCC bug 105329).
        std::string name = std::to_string(r);
        name.insert(name.begin(), 'R');
        rack.push_back({engine::Decimal::whole(random.between(300, 3000)), random.between(1, 3), {},
                        name, true, "KVH", "Regal", "2026-12-01"});
    }
    const std::string file = formats::stockCsv(rack);
    std::vector<std::int64_t> used(rack.size(), 0);
    for (std::size_t r = 0; r < used.size(); r += 10) {
        used[r] = 1;
    }
    const std::vector<engine::StockType> kept(
        200, {engine::Decimal::whole(1200), 1, {}, "", true, "KVH", "Carport", "2026-12-18"});
    std::size_t bytes = 0;
    const double ms = leastMilliseconds([&] {
        bytes = formats::stockCsv(engine::updatedRack(
                                      formats::readStockCsv(file, "rack.csv", true).rows, used, kept))
                    .size();
    });
    std::printf("rack: offcuts=%zu update_ms=%.2f bytes=%zu\n", rack.size(), ms, bytes);
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "saw") {
        writeSawListAndLabels();
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "rack") {
        updateRack();
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "racks") {
        const int jobs = argc > 2 ? std::stoi(argv[2]) : 20;
        testing::Random random(argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u);
        std::vector<Row> rows;
        for (int j = 0; j < jobs; ++j) {
            rows.push_back(solve("rack_" + std::to_string(j), rackCutList(random)));
        }
        summarize("racks", rows);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "setups") {
        compareSetups(argc > 2 ? std::stoi(argv[2]) : 20,
                      argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "materials") {
        compareMaterials(argc > 2 ? std::stoi(argv[2]) : 20,
                         argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "largest") {
        summarize("largest", {solve("largest", thousandPartTypes(10, engine::kMaxCutListStockTypes))});
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "thousand") {
        summarize("thousand", {solve("thousand", thousandPartTypes(5, 5))});
        return 0;
    }
    const int jobs = argc > 1 ? std::stoi(argv[1]) : 40;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1u;
    testing::Random random(seed);
    std::vector<std::vector<Row>> byClass;
    for (const JobClass& jobClass : kClasses) {
        std::vector<Row>& rows = byClass.emplace_back();
        for (int j = 0; j < jobs; ++j) {
            rows.push_back(solve(std::string(jobClass.name) + "_" + std::to_string(seed) + "_" +
                                     std::to_string(j),
                                 randomOfClass(random, jobClass, j)));
        }
    }
    std::printf("\n");
    std::vector<Row> upTo100;
    for (std::size_t c = 0; c < byClass.size(); ++c) {
        summarize(kClasses[c].name, byClass[c]);
        if (c < 2) {
            upTo100.insert(upTo100.end(), byClass[c].begin(), byClass[c].end());
        }
    }
    summarize("up_to_100_types", upTo100);
}
