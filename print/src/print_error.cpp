/*
 * Turns a print failure into a sentence in English or German. A constant table holds both
 * wordings, and the failure's enumeration value is the index of its row, which a check at compile
 * time secures. The exception fixes the English sentence when it is made, but keeps the failure
 * and the printer's name, so that either language can be built later.
 */
#include <spaltwerk/print/print_error.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace spaltwerk::print {

namespace {

// The wordings are clauses without a capital or full stop, because printErrorText() sets them
// after a colon and ends the sentence.
struct FailureText {
    PrintFailure failure;
    std::string_view german;
    std::string_view english;
};

// What failed, in both languages.
constexpr std::array kFailureTexts{
    FailureText{PrintFailure::NoPrinterInstalled, "es ist kein Drucker eingerichtet",
                "no printer is installed"},
    FailureText{PrintFailure::NoDefaultPrinter, "es ist kein Standarddrucker festgelegt",
                "no default printer is set"},
    FailureText{PrintFailure::PageWithoutHeight, "der Drucker meldet eine Seite ohne Höhe",
                "the printer reports a page without height"},
    FailureText{PrintFailure::JobNotStarted, "der Druckauftrag konnte nicht begonnen werden",
                "the print job could not be started"},
    FailureText{PrintFailure::NewPageRefusedJobAborted,
                "der Drucker hat eine neue Seite abgelehnt; der Auftrag wurde abgebrochen",
                "the printer refused a new page; the job was aborted"},
    FailureText{PrintFailure::NewPageRefusedJobNotAborted,
                "der Drucker hat eine neue Seite abgelehnt und konnte den Auftrag nicht "
                "abbrechen, er wird womöglich unvollständig gedruckt",
                "the printer refused a new page and could not abort the job, so it may print "
                "incomplete"},
    FailureText{PrintFailure::JobNotFinished, "der Druckauftrag konnte nicht abgeschlossen werden",
                "the print job could not be finished"},
    FailureText{PrintFailure::QueueUnknown, "das Drucksystem kennt diese Warteschlange nicht",
                "the print system does not know this queue"},
    FailureText{PrintFailure::QueueRefusesJobs, "die Warteschlange nimmt keine Aufträge an",
                "the queue refuses jobs"},
    FailureText{PrintFailure::QueueStopped, "die Warteschlange ist angehalten",
                "the queue is stopped"},
    FailureText{PrintFailure::JobNotQueued,
                "der Druckauftrag ist nicht in der Warteschlange angekommen",
                "the print job did not reach the queue"},
};

// Stops the build when a row is missing or out of place, since the lookup would then give another
// failure's text. The size check relies on JobNotQueued being the last enumerator: its value is
// 10, so there must be 11 rows. A failure added behind it has to take over its place here.
constexpr bool rowsInEnumerationOrder() {
    for (std::size_t i = 0; i < kFailureTexts.size(); ++i) {
        if (static_cast<std::size_t>(kFailureTexts[i].failure) != i) {
            return false;
        }
    }
    return kFailureTexts.size() == static_cast<std::size_t>(PrintFailure::JobNotQueued) + 1;
}
static_assert(rowsInEnumerationOrder(), "one row per failure, in the enumeration's order");

// A value outside the enumeration makes at() throw std::out_of_range.
const FailureText& textsOf(PrintFailure failure) {
    return kFailureTexts.at(static_cast<std::size_t>(failure));
}

}  // namespace

std::string printErrorText(PrintFailure failure, const std::string& printerName, bool english) {
    const FailureText& texts = textsOf(failure);
    // Brings its own leading space, so that without a name no gap remains: "Printing failed: the
    // queue is stopped." In German it stands inside the phrase, before "fehlgeschlagen".
    const std::string where = printerName.empty() ? ""
                              : english           ? " on printer \"" + printerName + "\""
                                                  : " auf dem Drucker \"" + printerName + "\"";
    return english ? "Printing failed" + where + ": " + std::string(texts.english) + "."
                   : "Drucken" + where + " fehlgeschlagen: " + std::string(texts.german) + ".";
}

// The base class is built before the members, so the name is still whole when the text is made and
// is moved only afterwards.
PrintError::PrintError(PrintFailure failure, std::string printerName)
    : std::runtime_error(printErrorText(failure, printerName, true)),
      failure_(failure),
      printerName_(std::move(printerName)) {}

}  // namespace spaltwerk::print
