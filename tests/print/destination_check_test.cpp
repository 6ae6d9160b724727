/*
 * Runs a DestinationCheck around a pretended print and compares the PrintFailure it throws, or its
 * silence, with the expected one. Each test scripts the print system's answers first;
 * checkAround() then calls beforeJob(), sets `printed` and calls afterJob(), so that the same
 * jobs() call yields the queue's list from before the print and then the one from after it. The
 * cases cover the queue's state, the recognition of a newly arrived job, and a print system that
 * does not answer.
 */
#include "destination_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <spaltwerk/print/print_error.h>

namespace spaltwerk::print {
namespace {

// A print system that answers as scripted: one queue "Buero", its state, its jobs before the
// print and after it.
class ScriptedPrintSystem final : public PrintSystem {
  public:
    bool serverAnswers = true;
    // The flags mean, in order, that the queue accepts jobs and that it is stopped; nullopt stands
    // for a queue the print system does not know.
    std::optional<QueueState> state = QueueState{true, false};
    std::vector<QueuedJob> jobsBefore;
    std::vector<QueuedJob> jobsAfter;
    bool printed = false;  // set between beforeJob() and afterJob()
    // Gets one entry for each call of queueState() and jobs(), none for reachable(), so it stays
    // empty when no question about a queue was put.
    std::vector<std::string> queuesAsked;

    bool reachable() override { return serverAnswers; }
    std::optional<QueueState> queueState(const std::string& queue) override {
        queuesAsked.push_back(queue);
        return state;
    }
    std::vector<QueuedJob> jobs(const std::string& queue) override {
        queuesAsked.push_back(queue);
        return printed ? jobsAfter : jobsBefore;
    }
};

// Runs a check around a print; the failure it throws, or nothing.
std::optional<PrintFailure> checkAround(ScriptedPrintSystem& system) {
    DestinationCheck check(system, "Buero", "spaltwerk");
    try {
        check.beforeJob();
        // Has to happen between the two calls: without it afterJob() would be shown jobsBefore
        // again and find nothing new.
        system.printed = true;
        check.afterJob();
    } catch (const PrintError& error) {
        EXPECT_EQ(error.printerName(), "Buero");
        return error.failure();
    }
    return std::nullopt;
}

struct QueueCase {
    const char* name;
    std::optional<QueueState> state;
    std::optional<PrintFailure> failure;
};

TEST(DestinationCheckTest, QueueMustExistAcceptJobsAndRun) {
    const QueueCase cases[] = {
        {"accepting and idle", QueueState{true, false}, std::nullopt},
        {"refusing jobs", QueueState{false, false}, PrintFailure::QueueRefusesJobs},
        {"stopped", QueueState{true, true}, PrintFailure::QueueStopped},
        // Refusing weighs more: a stopped queue would still keep the job.
        {"refusing and stopped", QueueState{false, true}, PrintFailure::QueueRefusesJobs},
        {"unknown", std::nullopt, PrintFailure::QueueUnknown},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrintSystem system;
        system.state = c.state;
        // Job 1 is not in the empty jobsBefore and so counts as new; without it the accepting
        // queue would end in JobNotQueued instead of no failure.
        system.jobsAfter = {{1, "spaltwerk"}};
        EXPECT_EQ(checkAround(system), c.failure);
        for (const std::string& queue : system.queuesAsked) {
            EXPECT_EQ(queue, "Buero");
        }
    }
}

struct JobCase {
    const char* name;
    std::vector<QueuedJob> before;
    std::vector<QueuedJob> after;
    bool arrived;
};

TEST(DestinationCheckTest, OnlyANewJobOfTheTitleCountsAsArrived) {
    const JobCase cases[] = {
        {"first job on the queue", {}, {{7, "spaltwerk"}}, true},
        {"newer than the others, listed first",
         {{3, "spaltwerk"}, {9, "Brief"}},
         {{10, "spaltwerk"}, {3, "spaltwerk"}, {9, "Brief"}},
         true},
        {"nothing arrived", {{3, "spaltwerk"}}, {{3, "spaltwerk"}}, false},
        {"only an older job of the title",
         {{3, "spaltwerk"}, {5, "Brief"}},
         {{3, "spaltwerk"}, {5, "Brief"}},
         false},
        {"a new job of another title", {{3, "spaltwerk"}}, {{3, "spaltwerk"}, {4, "Brief"}}, false},
        {"a job of a title that only begins the same", {}, {{4, "spaltwerk-2"}}, false},
        {"the list emptied", {{3, "spaltwerk"}}, {}, false},
    };
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrintSystem system;
        system.jobsBefore = c.before;
        system.jobsAfter = c.after;
        // The state keeps its default, accepting and running, so the outcome hangs on the two job
        // lists alone.
        const std::optional<PrintFailure> failure = checkAround(system);
        if (c.arrived) {
            EXPECT_EQ(failure, std::nullopt);
        } else {
            EXPECT_EQ(failure, PrintFailure::JobNotQueued);
        }
    }
}

TEST(DestinationCheckTest, WithoutAPrintServerNothingIsCheckedOrAsked) {
    ScriptedPrintSystem system;
    system.serverAnswers = false;
    system.state = QueueState{false, true};  // would refuse, were anyone there to ask
    // Both job lists are empty as well, which with an answering server would mean JobNotQueued.
    EXPECT_EQ(checkAround(system), std::nullopt);
    EXPECT_TRUE(system.queuesAsked.empty());
}

}  // namespace
}  // namespace spaltwerk::print
