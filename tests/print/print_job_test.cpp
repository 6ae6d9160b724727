/*
 * Runs printPages() on a QPrinter whose print and paint engine is a scripted object, then compares
 * the engine's log and the text of the PrintError. Answers decides which step of the job fails;
 * the engine writes each step into `calls` before it answers, so refused steps show up in the log
 * as well. The order of the log is what proves that a begun job is aborted and ended, and that
 * nothing is drawn after a refusal.
 */
#include "print_job.h"

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <climits>

#include <spaltwerk/print/print_error.h>

namespace spaltwerk::print {
namespace {

// What a scripted printer answers to each step of a job.
struct Answers {
    // Each step succeeds unless a case says otherwise, so a case names only the answers that make
    // it fail.
    bool begin = true;
    bool newPage = true;
    bool abort = true;
    bool end = true;
};

// A printer engine that answers as scripted and logs every call, so that a job can fail at
// any step without a print server.
class ScriptedEngine final : public QPaintEngine, public QPrintEngine {
  public:
    // Claiming all features gives QPainter no reason to emulate an operation, so texts arrive in
    // drawTextItem() as texts.
    explicit ScriptedEngine(Answers answers)
        : QPaintEngine(QPaintEngine::AllFeatures), answers_(answers) {}

    QStringList calls;

    bool begin(QPaintDevice*) override {
        calls << "begin";
        state_ = answers_.begin ? QPrinter::Active : QPrinter::Error;
        return answers_.begin;
    }
    bool end() override {
        calls << "end";
        // The engine is idle afterwards even when the answer is that ending failed.
        state_ = QPrinter::Idle;
        return answers_.end;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        calls << "text " + item.text();
    }
    Type type() const override { return QPaintEngine::User; }

    void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
    QVariant property(PrintEnginePropertyKey key) const override {
        // This name is the one the failure test expects inside the error's message.
        return key == PPK_PrinterName ? QVariant("Scripted") : QVariant();
    }
    bool newPage() override {
        calls << "new page";
        return answers_.newPage;
    }
    bool abort() override {
        calls << "abort";
        // A refused abort leaves the state as it was, so the job does not look aborted.
        if (answers_.abort) {
            state_ = QPrinter::Aborted;
        }
        return answers_.abort;
    }
    // The sizes agree with each other: at 300 dots per inch 2395 x 3424 dots are about 203 x 290
    // mm. Change them together.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        switch (metric) {
            case QPaintDevice::PdmWidth:
                return 2395;
            case QPaintDevice::PdmHeight:
                return 3424;
            case QPaintDevice::PdmWidthMM:
                return 203;
            case QPaintDevice::PdmHeightMM:
                return 290;
            case QPaintDevice::PdmNumColors:
                return INT_MAX;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 300;  // the resolutions
        }
    }
    QPrinter::PrinterState printerState() const override { return state_; }

  private:
    Answers answers_;
    QPrinter::PrinterState state_ = QPrinter::Idle;
};

class ScriptedPrinter : public QPrinter {
  public:
    // Both engine roles go to the same object, so paint and print calls land in one log in their
    // true order. QPrinter does not take ownership of engines set this way; the member lives and
    // dies with the printer.
    explicit ScriptedPrinter(Answers answers) : engine(answers) { setEngines(&engine, &engine); }
    ScriptedEngine engine;
};

// Two pages with one text each are the least that makes printPages() ask for a new page, once and
// between them.
std::vector<PrintedPage> twoPages() {
    const QFont font("Courier10", 10);
    return {{{QPointF(100, 100), font, "eins"}}, {{QPointF(100, 100), font, "zwei"}}};
}

TEST(PrintPages, PrintsEveryPageInOneJob) {
    ScriptedPrinter printer({});
    printPages(printer, twoPages());

    EXPECT_EQ(printer.engine.calls,
              QStringList({"begin", "text eins", "new page", "text zwei", "end"}));
}

struct FailureCase {
    const char* name;
    Answers answers;
    QStringList calls;
    // Only the part after the printer's name; the test puts the common beginning in front.
    std::string message;
};

class PrintPagesFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PrintPagesFailure, ReportsWhatFailedAndAbortsAJobBegun) {
    const FailureCase& failure = GetParam();
    ScriptedPrinter printer(failure.answers);

    try {
        printPages(printer, twoPages());
        // FAIL() leaves the test function, so the log is compared only after a PrintError was
        // caught.
        FAIL() << "no PrintError";
    } catch (const PrintError& error) {
        EXPECT_EQ(error.what(), "Printing failed on printer \"Scripted\": " + failure.message);
    }
    // A job that could not start logs "begin" alone. After a refused page the log shows "abort",
    // then "end", whether or not the abort succeeded, and the second page's text is missing.
    EXPECT_EQ(printer.engine.calls, failure.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PrintPagesFailure,
    ::testing::Values(
        FailureCase{
            "JobCannotStart", {.begin = false}, {"begin"}, "the print job could not be started."},
        FailureCase{"NewPageRefused",
                    {.newPage = false},
                    {"begin", "text eins", "new page", "abort", "end"},
                    "the printer refused a new page; the job was aborted."},
        FailureCase{"NewPageRefusedAndNoAbort",
                    {.newPage = false, .abort = false},
                    {"begin", "text eins", "new page", "abort", "end"},
                    "the printer refused a new page and could not abort the job, so it may "
                    "print incomplete."},
        FailureCase{"JobCannotFinish",
                    {.end = false},
                    {"begin", "text eins", "new page", "text zwei", "end"},
                    "the print job could not be finished."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spaltwerk::print
