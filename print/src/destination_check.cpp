/*
 * Compares the queue before and after a print job: beforeJob() must run first, as it notes the
 * highest job id, which afterJob() needs to tell the new job from older ones.
 */
#include "destination_check.h"

#include <algorithm>
#include <utility>

#include <spaltwerk/print/print_error.h>

namespace spaltwerk::print {

DestinationCheck::DestinationCheck(PrintSystem& printSystem, std::string queue,
                                   std::string jobTitle)
    : printSystem_(printSystem), queue_(std::move(queue)), jobTitle_(std::move(jobTitle)) {}

void DestinationCheck::beforeJob() {
    // Kept for afterJob(), which has no id to compare with if this look was skipped.
    checked_ = printSystem_.reachable();
    if (!checked_) {
        return;
    }
    const std::optional<QueueState> state = printSystem_.queueState(queue_);
    if (!state) {
        throw PrintError(PrintFailure::QueueUnknown, queue_);
    }
    if (!state->acceptingJobs) {
        throw PrintError(PrintFailure::QueueRefusesJobs, queue_);
    }
    if (state->stopped) {
        throw PrintError(PrintFailure::QueueStopped, queue_);
    }
    newestJobBefore_ = 0;
    for (const QueuedJob& job : printSystem_.jobs(queue_)) {
        newestJobBefore_ = std::max(newestJobBefore_, job.id);
    }
}

void DestinationCheck::afterJob() {
    if (!checked_) {
        return;
    }
    const std::vector<QueuedJob> jobs = printSystem_.jobs(queue_);
    const bool arrived = std::any_of(jobs.begin(), jobs.end(), [this](const QueuedJob& job) {
        // The id rules out earlier jobs of the same title, the title other jobs sent meanwhile:
        // after 41, job 42 counts only under this title.
        return job.id > newestJobBefore_ && job.title == jobTitle_;
    });
    if (!arrived) {
        throw PrintError(PrintFailure::JobNotQueued, queue_);
    }
}

}  // namespace spaltwerk::print
