// The plugin's entry: the library's functions behind the plain C table of plugin_abi.h.

#include <cstdlib>
#include <variant>

#include <spaltwerk/minimum/cut_list_solver.h>
#include <spaltwerk/minimum/minimum_plan.h>
#include <spaltwerk/minimum/plugin_abi.h>

namespace spaltwerk::minimum {

namespace {

engine::Job jobOf(const SpaltwerkMinimumJob& given, const int32_t* sizes, const int32_t* counts) {
    engine::Job job;
    job.wholeSize = given.wholeSize;
    job.lossPerCut = given.lossPerCut;
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        job.sizes[t] = sizes[t];
        job.counts[t] = counts[t];
    }
    return job;
}

engine::CheckedJob checkedJobOf(const SpaltwerkMinimumJob& given) {
    return {jobOf(given, given.typedSizes, given.typedCounts),
            jobOf(given, given.sizes, given.counts)};
}

engine::Plan fallbackOf(const SpaltwerkMinimumJob& given, const engine::Job& typedJob) {
    std::vector<engine::PieceSizes> wholes;
    for (int w = 0; w < given.fallbackWholes; ++w) {
        engine::PieceSizes& whole = wholes.emplace_back();
        for (int p = 1; p <= kSpaltwerkMinimumSlots && given.fallback[w].pieces[p] > 0; ++p) {
            whole.push_back(given.fallback[w].pieces[p]);
        }
    }
    return engine::makePlan(typedJob, wholes);
}

int findMinimumPlanEntry(const SpaltwerkMinimumJob* given, SpaltwerkMinimumResult* result) {
    try {
        const engine::CheckedJob job = checkedJobOf(*given);
        const MinimumPlan minimum = findMinimumPlan(job, fallbackOf(*given, job.typed));
        const std::vector<engine::PlannedWhole>& wholes = minimum.plan.wholes;
        if (wholes.size() > static_cast<std::size_t>(kSpaltwerkMinimumWholes)) {
            return 1;
        }
        *result = SpaltwerkMinimumResult{};
        result->wholeCount = static_cast<int32_t>(wholes.size());
        result->lowerBound = minimum.lowerBound;
        result->proven = minimum.proven ? 1 : 0;
        for (std::size_t w = 0; w < wholes.size(); ++w) {
            for (std::size_t p = 0; p < wholes[w].pieces.size(); ++p) {
                result->wholes[w + 1].pieces[p + 1] = wholes[w].pieces[p].size;
            }
        }
        return 0;
    } catch (...) {
        return 1;  // nothing may cross the C boundary
    }
}

int findLowerBoundEntry(const SpaltwerkMinimumJob* given, int32_t* lowerBound) {
    try {
        *lowerBound = findLowerBound(jobOf(*given, given->sizes, given->counts));
        return 0;
    } catch (...) {
        return 1;
    }
}

engine::CutList cutListOf(const SpaltwerkCutList& given) {
    engine::CutList cutList;
    cutList.lossPerCut = engine::Decimal{given.lossPerCut};
    cutList.trim = engine::Decimal{given.trim};
    for (int32_t s = 0; s < given.stockTypes; ++s) {
        const SpaltwerkCutListStock& stock = given.stock[s];
        engine::StockType& type = cutList.stock.emplace_back();
        type.size = engine::Decimal{stock.size};
        if (stock.count >= 0) {
            type.count = stock.count;
        }
        type.price = engine::Decimal{stock.cost};
    }
    for (int32_t p = 0; p < given.partTypes; ++p) {
        cutList.parts.push_back({engine::Decimal{given.parts[p].size}, given.parts[p].count, {}});
    }
    return cutList;
}

template <typename T>
T* allocated(std::size_t count) {
    // calloc, so that releaseCutListPlan frees any answer alike, also one half written.
    return static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)));
}

void releaseCutListPlanEntry(SpaltwerkCutListPlan* plan) {
    std::free(plan->wholeStock);
    std::free(plan->wholeStart);
    std::free(plan->pieces);
    std::free(plan->leftOverParts);
    std::free(plan->leftOverCounts);
    *plan = SpaltwerkCutListPlan{};
}

void writePlan(const CutListSolution& solution, SpaltwerkCutListPlan& plan) {
    const std::vector<engine::CutWhole>& wholes = solution.plan.wholes;
    std::size_t pieces = 0;
    for (const engine::CutWhole& whole : wholes) {
        pieces += whole.pieces.size();
    }
    plan.planned = 1;
    plan.proven = solution.proven ? 1 : 0;
    plan.cost = solution.cost.thousandths;
    plan.lowerBound = solution.lowerBound.thousandths;
    plan.wholeCount = static_cast<int32_t>(wholes.size());
    plan.wholeStock = allocated<int32_t>(wholes.size());
    plan.wholeStart = allocated<int32_t>(wholes.size() + 1);
    plan.pieces = allocated<int32_t>(pieces);
    if (plan.wholeStock == nullptr || plan.wholeStart == nullptr || plan.pieces == nullptr) {
        throw std::bad_alloc();
    }
    std::size_t next = 0;
    for (std::size_t w = 0; w < wholes.size(); ++w) {
        plan.wholeStock[w] = static_cast<int32_t>(wholes[w].stock);
        plan.wholeStart[w] = static_cast<int32_t>(next);
        for (const std::size_t part : wholes[w].pieces) {
            plan.pieces[next++] = static_cast<int32_t>(part);
        }
    }
    plan.wholeStart[wholes.size()] = static_cast<int32_t>(next);
}

void writeShortage(const StockShortage& shortage, SpaltwerkCutListPlan& plan) {
    plan.planned = 0;
    plan.proven = shortage.proven ? 1 : 0;
    plan.leftOverCount = static_cast<int32_t>(shortage.leftOver.size());
    plan.leftOverParts = allocated<int32_t>(shortage.leftOver.size());
    plan.leftOverCounts = allocated<int64_t>(shortage.leftOver.size());
    if (plan.leftOverParts == nullptr || plan.leftOverCounts == nullptr) {
        throw std::bad_alloc();
    }
    for (std::size_t i = 0; i < shortage.leftOver.size(); ++i) {
        plan.leftOverParts[i] = static_cast<int32_t>(shortage.leftOver[i].part);
        plan.leftOverCounts[i] = shortage.leftOver[i].count;
    }
}

int planCutListEntry(const SpaltwerkCutList* given, SpaltwerkCutListPlan* plan) {
    *plan = SpaltwerkCutListPlan{};
    try {
        const CutListOutcome outcome = solveCutList(cutListOf(*given));
        if (const auto* solution = std::get_if<CutListSolution>(&outcome)) {
            writePlan(*solution, *plan);
        } else {
            writeShortage(std::get<StockShortage>(outcome), *plan);
        }
        return 0;
    } catch (...) {
        releaseCutListPlanEntry(plan);
        return 1;
    }
}

constexpr SpaltwerkMinimumApi kApi{SPALTWERK_MINIMUM_ABI_VERSION, findMinimumPlanEntry,
                                   findLowerBoundEntry, planCutListEntry,
                                   releaseCutListPlanEntry};

}  // namespace

}  // namespace spaltwerk::minimum

extern "C" __attribute__((visibility("default"))) const SpaltwerkMinimumApi*
spaltwerk_minimum_entry(void) {
    return &spaltwerk::minimum::kApi;
}
