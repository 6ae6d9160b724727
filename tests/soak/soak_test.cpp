// Long use of the real window: 2,000 commands in a seeded random order (jobs typed, Calculate
// from the button by mouse or key and from the menu, Change, Reset, both languages, the help
// dialog, Print every 100th command on a queue of the test's own). After every Calculate the
// output area holds exactly the engine's lines for the fields as they stand; at the end the
// resident memory has grown by no more than a few MB since command 200.

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>

#include <spaltwerk/engine/calculate.h>
#include "app_test_support.h"
#include "seeded_random.h"
#include "temporary_queue.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;
namespace engine = spaltwerk::engine;

namespace {

constexpr int kCommands = 2000;
constexpr int kPrintEvery = 100;
constexpr int kMemoryBaselineAt = 200;
constexpr long kAllowedGrowthKb = 8 * 1024;
constexpr std::uint32_t kSeed = 20261217;

// Under AddressSanitizer freed memory is held in quarantine, so the resident memory grows by
// design; there LeakSanitizer checks instead, at the end of the run.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryTellsLeaks = false;
#else
constexpr bool kResidentMemoryTellsLeaks = true;
#endif

const QStringList kSlots = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                            "11", "12", "13", "14", "15", "16", "17", "18", "19"};

// The process's resident memory, in kB.
long residentKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    static const QRegularExpression vmRss(R"(VmRSS:\s+(\d+) kB)");
    const QRegularExpressionMatch match = vmRss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

engine::JobFields fieldsOf(const TForm1& form) {
    engine::JobFields fields;
    for (std::string_view name : engine::entryFieldNames()) {
        fields.setText(
            name, field(form, QString::fromUtf8(name.data(), name.size()))->text().toStdString());
    }
    return fields;
}

}  // namespace

class SoakTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoThousandCommands();

  private:
    enum class Command {
        TypeJob,
        ClickBerechnen,
        PressBerechnen,
        MenuBerechnen,
        Change,
        Reset,
        German,
        English,
        Help
    };

    void run(Command command);
    void typeJob();
    // Calculates by `how` and checks the output area against the engine on the same fields.
    void calculate(Command how);
    void print();
    int uniform(int low, int high) { return random_.between(low, high); }
    bool inResultMode() { return child(form(), "Change")->isVisibleTo(&form()); }

    spaltwerk::testing::Random random_{kSeed};
    std::optional<spaltwerk::testing::TemporaryQueue> queue_;
    int calculations_ = 0;
    int prints_ = 0;
};

void SoakTest::initTestCase() {
    queue_.emplace();
    if (!queue_->unavailable().isEmpty()) {
        qInfo("Print commands skipped: %s", qPrintable(queue_->unavailable()));
    }
}

void SoakTest::cleanupTestCase() {
    queue_.reset();
}

void SoakTest::twoThousandCommands() {
    constexpr Command kCommandSet[] = {
        Command::TypeJob,        Command::TypeJob,        Command::TypeJob,
        Command::ClickBerechnen, Command::PressBerechnen, Command::MenuBerechnen,
        Command::MenuBerechnen,  Command::Change,         Command::Reset,
        Command::German,         Command::English,        Command::Help};
    long baselineKb = -1;
    for (int i = 1; i <= kCommands; ++i) {
        if (i % kPrintEvery == 0) {
            print();
        } else {
            run(kCommandSet[uniform(0, std::size(kCommandSet) - 1)]);
        }
        if (QTest::currentTestFailed()) {
            QFAIL(qPrintable(QString("failed at command %1 (seed %2)").arg(i).arg(kSeed)));
        }
        if (i == kMemoryBaselineAt) {
            baselineKb = residentKb();
        }
    }
    const long endKb = residentKb();
    qInfo("%d calculations, %d prints; resident memory %ld kB at command %d, %ld kB at the end",
          calculations_, prints_, baselineKb, kMemoryBaselineAt, endKb);
    QVERIFY(calculations_ > kCommands / 4);
    QVERIFY(baselineKb > 0);
    if (kResidentMemoryTellsLeaks) {
        QVERIFY2(endKb - baselineKb <= kAllowedGrowthKb,
                 qPrintable(QString("resident memory grew by %1 kB").arg(endKb - baselineKb)));
    }
}

void SoakTest::run(Command command) {
    switch (command) {
        case Command::TypeJob:
            typeJob();
            break;
        case Command::ClickBerechnen:
        case Command::PressBerechnen:
            // The button is there in input mode only; in result mode the menu calculates.
            calculate(inResultMode() ? Command::MenuBerechnen : command);
            break;
        case Command::MenuBerechnen:
            calculate(command);
            break;
        case Command::Change:
            inResultMode() && uniform(0, 1) == 0 ? click(form(), "Change")
                                                 : trigger(form(), "Aendern1");
            QCOMPARE(modeOf(form()), QString("input"));
            break;
        case Command::Reset:
            uniform(0, 1) == 0 ? click(form(), "Neustart") : trigger(form(), "Zuruecksetzen1");
            QCOMPARE(modeOf(form()), QString("input"));
            QVERIFY(memoLines(form()).isEmpty());
            QCOMPARE(field(form(), "TM1")->text(), QString(" "));
            break;
        case Command::German:
            trigger(form(), "Deutsch1");
            QCOMPARE(form().planTable().languageCode(), std::string("D"));
            break;
        case Command::English:
            trigger(form(), "Englisch1");
            QCOMPARE(form().planTable().languageCode(), std::string("E"));
            break;
        case Command::Help:
            trigger(form(), "Hilfe1");
            QVERIFY(hilfeBox()->isVisible());
            QTest::mouseClick(child<QPushButton>(*hilfeBox(), "OKButton"), Qt::LeftButton);
            QVERIFY(!hilfeBox()->isVisible());
            break;
    }
}

void SoakTest::typeJob() {
    if (inResultMode()) {
        click(form(), "Change");
    }
    std::vector<std::pair<QString, QString>> texts{
        {"Groesse", QString::number(uniform(300, 3000))},
        {"Verlustname", QString::number(uniform(0, 10))}};
    const int types = uniform(1, 4);
    for (int t = 0; t < types; ++t) {
        const QString& slot = kSlots[uniform(0, kSlots.size() - 1)];
        texts.push_back({"TM" + slot, QString::number(uniform(40, 1600))});
        texts.push_back({"AM" + slot, QString::number(uniform(1, 6))});
    }
    // Now and then a text that is no whole number, or a size left blank.
    if (uniform(0, 19) == 0) {
        texts.push_back({"TM" + kSlots[uniform(0, kSlots.size() - 1)], "12.5"});
    }
    if (uniform(0, 9) == 0) {
        texts.push_back({"Groesse", " "});
    }
    texts.push_back({"textfeld", QString("Auftrag %1").arg(uniform(1, 999))});
    type(form(), texts);
}

void SoakTest::calculate(Command how) {
    engine::PlanTable expectedTable;
    expectedTable.setLanguageCode(form().planTable().languageCode());
    std::optional<engine::Calculation> expected;
    try {
        expected = engine::calculate(fieldsOf(form()), expectedTable);
    } catch (const engine::ConversionError&) {
        // The window shows the error box and leaves everything as it was.
    }
    const QStringList memoBefore = memoLines(form());
    const std::size_t boxesBefore = boxes().size();

    if (how == Command::ClickBerechnen) {
        click(form(), "Berechnen");
    } else if (how == Command::PressBerechnen) {
        auto* button = child<QPushButton>(form(), "Berechnen");
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        trigger(form(), "Berechnen1");
    }
    ++calculations_;

    if (!expected) {
        QCOMPARE(boxes().size(), boxesBefore + 1);
        QCOMPARE(boxes().back().kind, BoxKind::Error);
        QCOMPARE(memoLines(form()), memoBefore);
        return;
    }
    QStringList lines;
    for (const std::string& line : expected->lines) {
        lines << QString::fromStdString(line);
    }
    QCOMPARE(memoLines(form()), lines);
    QCOMPARE(boxes().size(), boxesBefore + (expected->rejection ? 1 : 0));
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(form().focusWidget(), child(form(), "Memo1"));
}

void SoakTest::print() {
    if (!queue_->unavailable().isEmpty()) {
        return;
    }
    if (!inResultMode()) {
        calculate(Command::MenuBerechnen);
    }
    const std::size_t boxesBefore = boxes().size();
    trigger(form(), "Drucken1");
    ++prints_;
    QCOMPARE(boxes().size(), boxesBefore);  // printed, and confirmed by the print system
}

SPALTWERK_APP_TEST_MAIN(SoakTest)
#include "soak_test.moc"
