// Properties of every reported plan, checked against the job itself on seeded random jobs.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include <spaltwerk/engine/calculate.h>
#include "engine_test_support.h"

namespace spaltwerk::engine {
namespace {

using testing::Pattern;
using testing::planOf;
using testing::Random;

struct TypedJob {
    JobFields fields = JobFields::blank();
    std::int64_t wholeSize = 0;
    std::int64_t lossPerCut = 0;
    std::map<std::int32_t, int> parts;  // size -> count
};

// Up to 18 part types in random grid columns, sizes from a 29th of the whole upwards.
TypedJob randomTypedJob(Random& random) {
    TypedJob job;
    job.wholeSize = random.between<std::int64_t>(30, 100000);
    job.lossPerCut = random.between(0, 9) == 0
                         ? -random.between(1, 20)
                         : random.between<std::int64_t>(0, job.wholeSize / 50);
    job.fields.setText("Groesse", std::to_string(job.wholeSize));
    job.fields.setText("Verlustname", std::to_string(job.lossPerCut));
    const int types = random.between(1, 18);
    for (int i = 0; i < types; ++i) {
        const int column = kGridNumbers[random.between(0, 17)];
        const auto size =
            static_cast<std::int32_t>(random.between(job.wholeSize / 29 + 1, job.wholeSize - 1));
        const int count = random.between(1, 1024 / types);
        if (job.parts.count(size) || job.fields.text(sizeFieldName(column)) != " ") {
            continue;
        }
        job.fields.setText(sizeFieldName(column), std::to_string(size));
        job.fields.setText(countFieldName(column), std::to_string(count));
        job.parts[size] = count;
    }
    return job;
}

void expectPlanHoldsTheJob(const TypedJob& job, const std::vector<Pattern>& plan,
                           const std::string& where) {
    std::map<std::int32_t, int> placed;
    std::int64_t partLength = 0;
    for (const auto& [size, count] : job.parts) {
        partLength += std::int64_t{size} * count;
    }
    for (const Pattern& whole : plan) {
        ASSERT_LE(whole.size(), 29u) << where;
        std::int64_t length = 0;
        for (std::int32_t piece : whole) {
            ++placed[piece];
            length += piece;
        }
        if (job.lossPerCut >= 0) {
            const auto cuts = static_cast<std::int64_t>(whole.size()) - 1;
            EXPECT_LE(length + cuts * job.lossPerCut, job.wholeSize) << where;
        }
    }
    EXPECT_EQ(placed, job.parts) << where;
    // A negative loss lets the pieces of a whole add up to more than the whole.
    if (job.lossPerCut >= 0) {
        const std::int64_t fewestWholes = (partLength + job.wholeSize - 1) / job.wholeSize;
        EXPECT_GE(static_cast<std::int64_t>(plan.size()), fewestWholes) << where;
    }
}

TEST(PlanPropertyTest, EveryAcceptedJobIsPlacedExactlyAndRepeatably) {
    Random random(1217);
    PlanTable planTable;
    std::optional<JobFields> previousJob;
    int accepted = 0;
    for (int attempt = 0; accepted < 3000; ++attempt) {
        const TypedJob job = randomTypedJob(random);
        const Calculation first = calculate(job.fields, planTable);
        if (first.rejection) {
            continue;
        }
        ++accepted;
        const std::string where = "job " + std::to_string(attempt);
        expectPlanHoldsTheJob(job, planOf(planTable), where);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(static_cast<int>(first.lines.size()),
                  2 * static_cast<int>(planOf(planTable).size()));

        // Nothing of one run leaks into the next: the same job again, right after itself and
        // after the job before it, gives the same report.
        EXPECT_EQ(calculate(job.fields, planTable).lines, first.lines) << where;
        if (previousJob) {
            calculate(*previousJob, planTable);
            EXPECT_EQ(calculate(job.fields, planTable).lines, first.lines) << where;
        }
        previousJob = job.fields;
    }
}

}  // namespace
}  // namespace spaltwerk::engine
