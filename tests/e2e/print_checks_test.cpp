// The Print command in the real window on a queue of the test's own that refuses jobs or is
// stopped: the print system is asked, the error box names the queue and what is wrong, the
// window goes on, and no job is claimed as printed. Once the queue works again, Print does.

#include <QPlainTextEdit>
#include <optional>

#include "app_test_support.h"
#include "temporary_queue.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

class PrintChecksTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void queueThatCannotPrintIsReported_data();
    void queueThatCannotPrintIsReported();

  private:
    std::optional<spaltwerk::testing::TemporaryQueue> queue_;
};

void PrintChecksTest::initTestCase() {
    queue_.emplace();
    if (!queue_->unavailable().isEmpty()) {
        QSKIP(qPrintable(queue_->unavailable()));
    }
}

void PrintChecksTest::cleanupTestCase() {
    queue_.reset();
}

void PrintChecksTest::queueThatCannotPrintIsReported_data() {
    QTest::addColumn<QString>("languageItem");  // chosen after Calculate
    QTest::addColumn<QString>("breaks");        // the CUPS command that makes the queue fail
    QTest::addColumn<QString>("mends");         // and the one that mends it
    QTest::addColumn<QString>("error");         // %1: the queue's name

    QTest::newRow("refusing, German")
        << "Deutsch1"
        << "cupsreject"
        << "cupsaccept"
        << "Drucken auf dem Drucker \"%1\" fehlgeschlagen: die Warteschlange nimmt keine "
           "Aufträge an.";
    QTest::newRow("refusing, English")
        << "Englisch1"
        << "cupsreject"
        << "cupsaccept"
        << "Printing failed on printer \"%1\": the queue refuses jobs.";
    QTest::newRow("stopped, German")
        << "Deutsch1"
        << "cupsdisable"
        << "cupsenable"
        << "Drucken auf dem Drucker \"%1\" fehlgeschlagen: die Warteschlange ist angehalten.";
    QTest::newRow("stopped, English") << "Englisch1"
                                      << "cupsdisable"
                                      << "cupsenable"
                                      << "Printing failed on printer \"%1\": the queue is stopped.";
}

void PrintChecksTest::queueThatCannotPrintIsReported() {
    QFETCH(QString, languageItem);
    QFETCH(QString, breaks);
    QFETCH(QString, mends);
    QFETCH(QString, error);

    fillOneWholeJob(form());
    click(form(), "Berechnen");
    trigger(form(), languageItem);
    const QStringList report = memoLines(form());
    const int jobsBefore = queue_->jobCount();
    QVERIFY(jobsBefore >= 0);

    QVERIFY(queue_->run(breaks));
    const bool printed = choose(form(), "Drucken1");
    QVERIFY(queue_->run(mends));
    QVERIFY(printed);

    QCOMPARE(boxes().size(), std::size_t{1});
    QCOMPARE(boxes().front().kind, BoxKind::Error);
    QCOMPARE(boxes().front().text, error.arg(queue_->name()));
    QCOMPARE(queue_->jobCount(), jobsBefore);  // nothing sent, nothing claimed
    // The window goes on as it was.
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(memoLines(form()), report);

    // Mended, the queue takes the job, and the print system confirms it.
    QVERIFY(choose(form(), "Drucken1"));
    QCOMPARE(boxes().size(), std::size_t{1});
    QCOMPARE(queue_->jobCount(), jobsBefore + 1);
}

SPALTWERK_APP_TEST_MAIN(PrintChecksTest)
#include "print_checks_test.moc"
