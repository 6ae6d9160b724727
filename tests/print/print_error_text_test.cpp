/*
 * Compares the message of each listed failure with its full wording in German and English, once
 * through printErrorText() and once through a PrintError built from the same failure and printer
 * name. A last test builds the error without a name and expects a sentence that mentions no
 * printer. Since whole sentences are compared, a change to a message has to be made in the table
 * here too.
 */
#include <spaltwerk/print/print_error.h>

#include <gtest/gtest.h>

#include <string>

namespace spaltwerk::print {
namespace {

// Lives in the unnamed namespace, which keeps it apart from the different FailureCase that the
// print job test declares in the same outer namespace.
struct FailureCase {
    PrintFailure failure;
    // Holds the complete sentence with the quoted queue name, not just the reason after the colon.
    std::string german;
    std::string english;
};

// Every failure, named on the queue "Buero-2" in both languages.
const FailureCase kCases[] = {
    {PrintFailure::NoPrinterInstalled,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: es ist kein Drucker eingerichtet.",
     "Printing failed on printer \"Buero-2\": no printer is installed."},
    {PrintFailure::NoDefaultPrinter,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: es ist kein Standarddrucker "
     "festgelegt.",
     "Printing failed on printer \"Buero-2\": no default printer is set."},
    {PrintFailure::PageWithoutHeight,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: der Drucker meldet eine Seite ohne "
     "Höhe.",
     "Printing failed on printer \"Buero-2\": the printer reports a page without height."},
    {PrintFailure::JobNotStarted,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: der Druckauftrag konnte nicht "
     "begonnen werden.",
     "Printing failed on printer \"Buero-2\": the print job could not be started."},
    {PrintFailure::NewPageRefusedJobAborted,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: der Drucker hat eine neue Seite "
     "abgelehnt; der Auftrag wurde abgebrochen.",
     "Printing failed on printer \"Buero-2\": the printer refused a new page; the job was "
     "aborted."},
    {PrintFailure::NewPageRefusedJobNotAborted,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: der Drucker hat eine neue Seite "
     "abgelehnt und konnte den Auftrag nicht abbrechen, er wird womöglich unvollständig "
     "gedruckt.",
     "Printing failed on printer \"Buero-2\": the printer refused a new page and could not "
     "abort the job, so it may print incomplete."},
    {PrintFailure::JobNotFinished,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: der Druckauftrag konnte nicht "
     "abgeschlossen werden.",
     "Printing failed on printer \"Buero-2\": the print job could not be finished."},
    {PrintFailure::QueueUnknown,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: das Drucksystem kennt diese "
     "Warteschlange nicht.",
     "Printing failed on printer \"Buero-2\": the print system does not know this queue."},
    {PrintFailure::QueueRefusesJobs,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: die Warteschlange nimmt keine "
     "Aufträge an.",
     "Printing failed on printer \"Buero-2\": the queue refuses jobs."},
    {PrintFailure::QueueStopped,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: die Warteschlange ist angehalten.",
     "Printing failed on printer \"Buero-2\": the queue is stopped."},
    {PrintFailure::JobNotQueued,
     "Drucken auf dem Drucker \"Buero-2\" fehlgeschlagen: der Druckauftrag ist nicht in der "
     "Warteschlange angekommen.",
     "Printing failed on printer \"Buero-2\": the print job did not reach the queue."},
};

TEST(PrintErrorTextTest, EveryFailureInBothLanguagesNamesThePrinter) {
    for (const FailureCase& c : kCases) {
        // Names the entry in the output when a comparison in this round fails, as all entries
        // share the same lines below.
        SCOPED_TRACE(c.english);
        // The last argument picks the language: false gives German, true gives English.
        EXPECT_EQ(printErrorText(c.failure, "Buero-2", false), c.german);
        EXPECT_EQ(printErrorText(c.failure, "Buero-2", true), c.english);
        // The error has to carry the failure and the name unchanged, since its texts must equal
        // those of the free function for the same two values.
        const PrintError error(c.failure, "Buero-2");
        EXPECT_EQ(error.what(), c.english);  // for whoever does not know the language
        EXPECT_EQ(error.text(false), c.german);
        EXPECT_EQ(error.failure(), c.failure);
        EXPECT_EQ(error.printerName(), "Buero-2");
    }
}

TEST(PrintErrorTextTest, WithoutAPrinterNameTheTextNamesNone) {
    // Without a name the whole phrase about the printer drops out, not just the name between the
    // quotation marks: "Printing failed: ..." instead of "Printing failed on printer \"Buero-2\":
    // ...".
    const PrintError error(PrintFailure::NoPrinterInstalled);
    EXPECT_EQ(error.text(false), "Drucken fehlgeschlagen: es ist kein Drucker eingerichtet.");
    EXPECT_EQ(error.text(true), "Printing failed: no printer is installed.");
}

}  // namespace
}  // namespace spaltwerk::print
