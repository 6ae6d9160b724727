// The plugin's entry: the library's two functions behind the plain C table of plugin_abi.h.

#include <spaltwerk/minimum/minimum_plan.h>
#include <spaltwerk/minimum/plugin_abi.h>

namespace spaltwerk::minimum {

namespace {

engine::Job jobOf(const SpaltwerkMinimumJob& given) {
    engine::Job job;
    job.wholeSize = given.wholeSize;
    job.lossPerCut = given.lossPerCut;
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        job.sizes[t] = given.sizes[t];
        job.counts[t] = given.counts[t];
    }
    return job;
}

std::vector<Pattern> fallbackOf(const SpaltwerkMinimumJob& given) {
    std::vector<Pattern> plan;
    for (int w = 0; w < given.fallbackWholes; ++w) {
        Pattern& whole = plan.emplace_back();
        for (int p = 1; p <= kSpaltwerkMinimumSlots && given.fallback[w].pieces[p] > 0; ++p) {
            whole.push_back(given.fallback[w].pieces[p]);
        }
    }
    return plan;
}

int findMinimumPlanEntry(const SpaltwerkMinimumJob* given, SpaltwerkMinimumResult* result) {
    try {
        const MinimumPlan plan = findMinimumPlan(jobOf(*given), fallbackOf(*given));
        if (plan.wholes.size() > static_cast<std::size_t>(kSpaltwerkMinimumWholes)) {
            return 1;
        }
        *result = SpaltwerkMinimumResult{};
        result->wholeCount = static_cast<int32_t>(plan.wholes.size());
        result->lowerBound = plan.lowerBound;
        result->proven = plan.proven ? 1 : 0;
        for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
            for (std::size_t p = 0; p < plan.wholes[w].size(); ++p) {
                result->wholes[w + 1].pieces[p + 1] = plan.wholes[w][p];
            }
        }
        return 0;
    } catch (...) {
        return 1;  // nothing may cross the C boundary
    }
}

int findLowerBoundEntry(const SpaltwerkMinimumJob* given, int32_t* lowerBound) {
    try {
        *lowerBound = findLowerBound(jobOf(*given));
        return 0;
    } catch (...) {
        return 1;
    }
}

constexpr SpaltwerkMinimumApi kApi{SPALTWERK_MINIMUM_ABI_VERSION, findMinimumPlanEntry,
                                   findLowerBoundEntry};

}  // namespace

}  // namespace spaltwerk::minimum

extern "C" __attribute__((visibility("default"))) const SpaltwerkMinimumApi*
spaltwerk_minimum_entry(void) {
    return &spaltwerk::minimum::kApi;
}
