#pragma once

#include <optional>
#include <string>
#include <vector>

namespace spaltwerk::print {

// What a print queue says about itself, as far as a job depends on it.
struct QueueState {
    bool acceptingJobs = false;
    bool stopped = false;
};

// A job in a queue's list: waiting, held, printing or finished.
struct QueuedJob {
    int id = 0;
    std::string title;
};

// The print system behind Qt's printers, asked directly: Qt sees neither a queue that refuses
// jobs nor a job that never arrived.
class PrintSystem {
  public:
    virtual ~PrintSystem() = default;

    // False where no print server answers; then there is nobody to ask.
    virtual bool reachable() = 0;
    // Nothing when the server knows no queue of that name.
    virtual std::optional<QueueState> queueState(const std::string& queue) = 0;
    // This user's jobs on the queue, finished ones included; job ids grow with time.
    virtual std::vector<QueuedJob> jobs(const std::string& queue) = 0;
};

}  // namespace spaltwerk::print
