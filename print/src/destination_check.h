#pragma once

#include <string>

#include "print_system.h"

namespace spaltwerk::print {

// Checks a print job's destination with the print system itself: before the job, that the
// queue exists, accepts jobs and is not stopped; after it, that the job arrived. Where no print
// server answers, it checks nothing and printing goes as Qt sees it.
class DestinationCheck {
  public:
    // queue: where the job goes; jobTitle: the name it carries there.
    DestinationCheck(PrintSystem& printSystem, std::string queue, std::string jobTitle);

    // Throws PrintError naming the queue when it is unknown, refuses jobs or is stopped.
    // Remembers the newest job on the queue, so that afterJob() sees only later ones.
    void beforeJob();
    // Throws PrintError naming the queue unless a job of that title, newer than any seen by
    // beforeJob(), is on the queue, waiting or finished.
    void afterJob();

  private:
    PrintSystem& printSystem_;
    std::string queue_;
    std::string jobTitle_;
    bool checked_ = false;
    int newestJobBefore_ = 0;
};

}  // namespace spaltwerk::print
