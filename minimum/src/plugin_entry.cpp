// The plugin's entry: the library's functions behind the table of plugin_abi.h.

#include <stdexcept>

#include <spaltwerk/plugin_build_key.h>

#include <spaltwerk/minimum/cut_list_solver.h>
#include <spaltwerk/minimum/minimum_plan.h>
#include <spaltwerk/minimum/plugin_abi.h>

namespace spaltwerk::minimum {

namespace {

// Slots count from 1, so both arrays need kTypeSlots + 1 entries, and entry 0 is not read.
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

// The typed job comes first. Both share wholeSize and lossPerCut and differ only in sizes and
// counts.
engine::CheckedJob checkedJobOf(const SpaltwerkMinimumJob& given) {
    return {jobOf(given, given.typedSizes, given.typedCounts),
            jobOf(given, given.sizes, given.counts)};
}

engine::Plan fallbackOf(const SpaltwerkMinimumJob& given, const engine::Job& typedJob) {
    std::vector<engine::PieceSizes> wholes;
    for (int w = 0; w < given.fallbackWholes; ++w) {
        engine::PieceSizes& whole = wholes.emplace_back();
        // A list ends at the first entry that is not positive: 500, 300, 0, 200 gives 500 and 300.
        // The slot limit is tested before the entry is read.
        for (int p = 1; p <= kSpaltwerkMinimumSlots && given.fallback[w].pieces[p] > 0; ++p) {
            whole.push_back(given.fallback[w].pieces[p]);
        }
    }
    return engine::makePlan(typedJob, wholes);
}

// Returns 0 on success and 1 on failure. result is written only once the plan is known to fit its
// table.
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
                // Wholes and pieces both count from 1 here, unlike the fallback, whose wholes
                // count from 0. The slots not written keep the 0 from the clearing above.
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

int planCutListEntry(const engine::CheckedCutList* cutList, const WorkLimits* limits,
                     std::optional<CutListOutcome>* outcome) {
    try {
        // The solver runs before emplace touches outcome, so when it throws, outcome keeps what it
        // held.
        outcome->emplace(solveCutList(*cutList, *limits));
        // The handler for std::logic_error must stay ahead of the general one, or code 2 could not
        // be returned.
        return 0;
    } catch (const std::logic_error&) {
        return 2;  // a plan that broke a rule: the program's fault
    } catch (...) {
        return 1;
    }
}

// planCutListEntry passes C++ types through the table, which works only where both sides lay them
// out alike.
constexpr SpaltwerkMinimumApi kApi{SPALTWERK_MINIMUM_ABI_VERSION, SPALTWERK_PLUGIN_BUILD_KEY,
                                   findMinimumPlanEntry, findLowerBoundEntry, planCutListEntry};

}  // namespace

}  // namespace spaltwerk::minimum

// C linkage keeps the name unmangled for a lookup by name. The table has static storage: the
// caller does not free it and may use it while the plugin is loaded.
extern "C" __attribute__((visibility("default"))) const SpaltwerkMinimumApi*
spaltwerk_minimum_entry(void) {
    return &spaltwerk::minimum::kApi;
}
