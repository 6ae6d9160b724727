/*
 * Draws random jobs that the engine's checks accept, and cuts such a job into a plan. The public
 * draws differ only in the shape function they hand to one shared loop, which turns a shape into a
 * job and starts over until the checks pass. All randomness comes from the caller's generator, so
 * the order of the draws decides which job a seed gives.
 */
#include "random_jobs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/search.h>

namespace spaltwerk::testing {

namespace {

// Fixes the type at 64 bits: the member template deduces one type from both bounds, so a literal
// beside an int64 would not compile.
std::int64_t between(Random& random, std::int64_t low, std::int64_t high) {
    return random.between(low, high);
}

struct Shape {
    std::int64_t wholeSize;
    std::int64_t loss;
    std::int64_t smallest;
    std::int64_t largest;
    int types;
    int parts;
};

// Distinct sizes in [smallest, largest], the parts spread over them; drawn again until the
// checks accept the job.
engine::CheckedJob drawJob(Random& random, Shape (*shapeOf)(Random&)) {
    for (;;) {
        const Shape shape = shapeOf(random);
        engine::Job job;
        job.wholeSize = static_cast<std::int32_t>(shape.wholeSize);
        job.lossPerCut = static_cast<std::int32_t>(shape.loss);
        std::set<std::int64_t> sizes;
        // The attempts are limited because the range can hold fewer sizes than types: a whole of
        // 100 with sizes 15 to 24 has 10 sizes for perhaps 18 types, so the loop ends after 72
        // draws.
        for (int attempt = 0;
             attempt < 4 * shape.types && static_cast<int>(sizes.size()) < shape.types; ++attempt) {
            sizes.insert(between(random, shape.smallest, shape.largest));
        }
        const int types = static_cast<int>(sizes.size());
        if (types == 0 || shape.parts < types) {
            continue;
        }
        // In the window's fields TM1, TM2, ... (there is no TM10).
        std::size_t type = 0;
        for (std::int64_t size : sizes) {
            const int field = engine::kGridNumbers[type++];
            job.sizes[field] = static_cast<std::int32_t>(size);
            job.counts[field] = 1;
        }
        // Each size already has one part, so the total comes out at shape.parts: 10 parts of 3
        // types leave 7 to scatter.
        for (int extra = shape.parts - types; extra > 0; --extra) {
            ++job.counts[engine::kGridNumbers[static_cast<std::size_t>(
                between(random, 0, types - 1))]];
        }
        // Only the sorted copy goes through the check; typed keeps the fields as filled above.
        engine::CheckedJob checked{job, job};
        if (!engine::checkAndSortJob(checked.sorted)) {
            return checked;
        }
    }
}

Shape realisticShape(Random& random) {
    static constexpr std::int64_t kLargest[] = {1000, 100000, 2147483647};
    // The upper limit is drawn first, so small wholes stay common beside huge ones; the largest
    // still fits the int32 field.
    const std::int64_t wholeSize = between(random, 100, kLargest[between(random, 0, 2)]);
    const double low = 0.035 + 0.12 * random.fraction(0, 1);
    const double high = low + (0.9 - low) * random.fraction(0.1, 1);
    // Braces evaluate their draws from left to right, which keeps a seed's job the same with every
    // compiler.
    return {
        wholeSize,
        between(random, 0, 5),
        std::max<std::int64_t>(1, std::llround(low * static_cast<double>(wholeSize))),
        std::min<std::int64_t>(wholeSize - 1, std::llround(high * static_cast<double>(wholeSize))),
        static_cast<int>(between(random, 1, 18)),
        static_cast<int>(between(random, 1, 1024))};
}

Shape anyShape(Random& random) {
    const std::int64_t wholeSize = between(random, 30, 100000);
    const std::int64_t loss =
        between(random, 0, 9) == 0 ? -between(random, 1, 20) : between(random, 0, wholeSize / 50);
    // Drawn before the parts, whose lower bound it is, so there is a part for each type.
    const int types = static_cast<int>(between(random, 1, 18));
    return {wholeSize,     loss,  wholeSize / 29 + 1,
            wholeSize - 1, types, static_cast<int>(between(random, types, 1024))};
}

Shape tinyShape(Random& random) {
    const std::int64_t wholeSize = between(random, 6, 60);
    const int types = static_cast<int>(between(random, 1, 4));
    return {wholeSize, between(random, -3, 4),
            1,         wholeSize - 1,
            types,     static_cast<int>(between(random, types, 8))};
}

}  // namespace

engine::CheckedJob realisticJob(Random& random) {
    return drawJob(random, realisticShape);
}

engine::CheckedJob anyAcceptedJob(Random& random) {
    return drawJob(random, anyShape);
}

engine::CheckedJob tinyJob(Random& random) {
    return drawJob(random, tinyShape);
}

engine::Plan windowPlanOf(const engine::CheckedJob& job) {
    std::vector<engine::PieceSizes> wholes;
    // The search runs on the sorted job, while the plan is made for the job as typed. Positions
    // count from 1, and the first zero ends a row.
    for (const engine::PatternRow& row : engine::searchBestPlan(job.sorted).wholes) {
        engine::PieceSizes& whole = wholes.emplace_back();
        for (int p = 1; p <= engine::kPositions && row[p] > 0; ++p) {
            whole.push_back(row[p]);
        }
    }
    return engine::makePlan(job.typed, wholes);
}

}  // namespace spaltwerk::testing
