#pragma once

#include <stdexcept>
#include <string>

namespace spaltwerk::print {

// What went wrong with a print job.
enum class PrintFailure {
    NoPrinterInstalled,
    NoDefaultPrinter,
    PageWithoutHeight,
    JobNotStarted,
    NewPageRefusedJobAborted,
    NewPageRefusedJobNotAborted,
    JobNotFinished,
    QueueUnknown,
    QueueRefusesJobs,
    QueueStopped,
    JobNotQueued,
};

// The text of a print failure in the interface language (English or German), naming the
// printer where one is known.
std::string printErrorText(PrintFailure failure, const std::string& printerName, bool english);

// Printing failed. Carries what failed and on which printer, so that the window can say it in
// its language; what() says it in English.
class PrintError : public std::runtime_error {
  public:
    explicit PrintError(PrintFailure failure, std::string printerName = {});

    PrintFailure failure() const { return failure_; }
    const std::string& printerName() const { return printerName_; }
    // The text for the error box, in the interface language.
    std::string text(bool english) const { return printErrorText(failure_, printerName_, english); }

  private:
    PrintFailure failure_;
    std::string printerName_;
};

}  // namespace spaltwerk::print
