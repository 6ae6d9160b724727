// The window's two modes and the commands Reset, Change and Calculate, also from the menu; a
// refused job; a text that is no whole number; closing.

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

namespace {

// As long as kOneWholeLine: 19 characters up to the first piece, 12 for "500,300,200," and 53
// blanks make 84. Other report lines can be longer or shorter than the rule.
const QString kRule(84, '=');

// The one whole of fillOneWholeJob: " ( 0" 1 " ) * " 1000 " * = " 500,300,200, and 53 blanks.
const QString kOneWholeLine = " ( 01 ) * 1000 * = 500,300,200," + QString(53, ' ');

// A snapshot in the order of entryFieldNames(), so that two of them, taken before and after a
// command, can be compared as a whole.
QStringList entryTexts(const TForm1& form) {
    QStringList texts;
    for (const QString& name : entryFieldNames()) {
        texts << field(form, name)->text();
    }
    return texts;
}

}  // namespace

// The tests work the window through its named widgets and menu items, then check what a command
// may touch: the report in Memo1, the mode, the entry fields, the message boxes and the plan
// table. Their common starting point is the job of fillOneWholeJob(), a whole of 1000 cut into
// 500, 300 and 200.
class CommandsTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void calculateShowsThePlanInResultMode();
    void calculateFromMenuInResultModeReadsTheLockedFields();
    void calculateAfterChangeReplacesTheReport();
    void refusedJob_data();
    void refusedJob();
    void conversionError_data();
    void conversionError();
    void errorBoxIsTitledWithTheProgramsName();
    void calculateMovesTheFocusToTheResult_data();
    void calculateMovesTheFocusToTheResult();
    void spacePressedTwiceOnBerechnenKeepsTheJob();
    void reset_data();
    void reset();
    void changeKeepsEntriesAndReport();
    void changeInInputModeChangesNothing();
    void enterStartsNoCommand();
    void closing_data();
    void closing();
};

void CommandsTest::calculateShowsThePlanInResultMode() {
    fillOneWholeJob(form());
    field(form(), "textfeld")->setText("Regal 7");
    click(form(), "Berechnen");

    QCOMPARE(memoLines(form()), QStringList({kOneWholeLine, kRule}));
    QCOMPARE(modeOf(form()), QString("result"));
    QVERIFY(boxes().empty());
    // The plan, the typed values and the text line are kept for the printout.
    const auto& plan = form().planTable();
    // Plan records and pattern positions count from 1, so position 3 holds the last of the pieces
    // 500, 300 and 200.
    QCOMPARE(plan[1].pattern[1], 500);
    QCOMPARE(plan[1].pattern[3], 200);
    QCOMPARE(plan[spaltwerk::engine::kWholeSizeRecord].jobValue, 1000);
    QCOMPARE(plan.printText(), std::string("Regal 7"));
}

void CommandsTest::calculateFromMenuInResultModeReadsTheLockedFields() {
    fillOneWholeJob(form());
    click(form(), "Berechnen");
    // Shows that the fields really are locked before the test goes on to change one. Disabling a
    // line edit keeps out the user's keys, not text set by code.
    QVERIFY(!field(form(), "TM3")->isEnabled());

    // The locked fields still count: a third size in TM3 changes the plan.
    fill(form(), {{"TM3", "100"}, {"AM3", "2"}});
    trigger(form(), "Berechnen1");
    // 500 + 300 + 2 * 100 fills the whole of 1000 again. One piece more means two blanks fewer at
    // the end of the line: 51 for four pieces against 53 for three.
    QCOMPARE(memoLines(form()),
             QStringList({" ( 01 ) * 1000 * = 500,300,100,100," + QString(51, ' '), kRule}));
    QCOMPARE(modeOf(form()), QString("result"));
}

void CommandsTest::calculateAfterChangeReplacesTheReport() {
    fillOneWholeJob(form());
    click(form(), "Berechnen");
    click(form(), "Change");
    QLineEdit* size = field(form(), "TM3");
    // Focus given with the Tab reason makes a QLineEdit select its text, so the typed 150 replaces
    // the old size. With another reason the digits could be added to it.
    size->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(size, "150");
    click(form(), "Berechnen");
    // The number between the asterisks is the sum of the pieces, 500 + 300 + 150 = 950, and not
    // the whole size of 1000.
    QCOMPARE(memoLines(form()),
             QStringList({" ( 01 ) * 950 * = 500,300,150," + QString(53, ' '), kRule}));
}

void CommandsTest::refusedJob_data() {
    QTest::addColumn<QString>("languageItem");  // chosen before; empty: none
    QTest::addColumn<QString>("message");

    // Until a language is chosen, the message is the German one.
    QTest::newRow("no language chosen") << ""
                                        << " Nichts eingegeben! ";
    QTest::newRow("German") << "Deutsch1"
                            << " Nichts eingegeben! ";
    QTest::newRow("English") << "Englisch1"
                             << " Nothing endered! ";
}

void CommandsTest::refusedJob() {
    QFETCH(QString, languageItem);
    QFETCH(QString, message);

    // A plan on screen first, so that the refusal visibly empties the output area.
    fillOneWholeJob(form());
    click(form(), "Berechnen");
    click(form(), "Neustart");
    if (!languageItem.isEmpty()) {
        trigger(form(), languageItem);
    }
    click(form(), "Berechnen");

    QCOMPARE(boxes().size(), std::size_t{1});
    const BoxRecorder::Box& box = boxes().front();
    QCOMPARE(box.kind, BoxKind::Message);
    QCOMPARE(box.text, message);
    QCOMPARE(box.memoAtBox, QString());  // emptied before the message
    QVERIFY(memoLines(form()).isEmpty());
    // A refused job still leads to result mode, whereas a text that is no number leaves the mode
    // as it was; see conversionError().
    QCOMPARE(modeOf(form()), QString("result"));
}

void CommandsTest::conversionError_data() {
    QTest::addColumn<QString>("languageItem");  // chosen before; empty: none
    QTest::addColumn<bool>("resultMode");       // the error strikes in result mode (from the menu)
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("decimal size, input mode, no language chosen")
        << "" << false << "TM2"
        << "12.5"
        << "'12.5' ist keine gültige ganze Zahl.";
    // A blank after the digits makes the text invalid, although a field holding nothing but a
    // blank, as Reset leaves it, raises no conversion error.
    QTest::newRow("trailing blank, input mode, English") << "Englisch1" << false << "Groesse"
                                                         << "1000 "
                                                         << "'1000 ' is not a valid whole number.";
    QTest::newRow("letters in the loss, result mode, German")
        << "Deutsch1" << true << "Verlustname"
        << "abc"
        << "'abc' ist keine gültige ganze Zahl.";
    // One more than 2147483647, the largest signed 32-bit value: digits only, yet out of range.
    QTest::newRow("too large a count, result mode, English")
        << "Englisch1" << true << "AM1"
        << "2147483648"
        << "'2147483648' is not a valid whole number.";
}

// Calculates a good job first, so that there is a report and a plan which the failing second
// calculation could disturb.
void CommandsTest::conversionError() {
    QFETCH(QString, languageItem);
    QFETCH(bool, resultMode);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, error);

    if (!languageItem.isEmpty()) {
        trigger(form(), languageItem);
    }
    fillOneWholeJob(form());
    click(form(), "Berechnen");
    // Change leads back to input mode; without it the window stays in result mode, where the error
    // is then raised from the menu.
    if (!resultMode) {
        click(form(), "Change");
    }
    const QString modeBefore = modeOf(form());
    field(form(), fieldName)->setText(text);
    // Taken after the faulty text is set, so the later comparison also shows that this text is
    // left in its field for the user to correct.
    const QStringList textsBefore = entryTexts(form());
    const QStringList memoBefore = memoLines(form());

    if (resultMode) {
        trigger(form(), "Berechnen1");
    } else {
        click(form(), "Berechnen");
    }

    QCOMPARE(boxes().size(), std::size_t{1});
    QCOMPARE(boxes().front().kind, BoxKind::Error);
    QCOMPARE(boxes().front().text, error);
    // The earlier report stays on screen even though the plan behind it is cleared, as the checks
    // below show.
    QCOMPARE(memoLines(form()), memoBefore);
    QCOMPARE(modeOf(form()), modeBefore);
    QCOMPARE(entryTexts(form()), textsBefore);
    // Only the plan table's numbers are cleared; the language code stays.
    QCOMPARE(form().planTable()[1].pattern[1], 0);
    QCOMPARE(form().planTable()[spaltwerk::engine::kWholeSizeRecord].jobValue, 0);
    // The code is the first letter of the item's name: "Deutsch1" gives D and "Englisch1" gives E.
    const std::string languageCode =
        languageItem.isEmpty() ? "" : languageItem.left(1).toStdString();
    QCOMPARE(form().planTable().languageCode(), languageCode);

    // The window goes on: with the text corrected, Calculate works again.
    field(form(), fieldName)->setText(fieldName == "Verlustname" ? "0" : "1");
    // A loss of 0 already gives the expected plan. In the other fields a 1 is valid but describes
    // a different job, so the usual one is filled in again.
    if (fieldName != "Verlustname") {
        fillOneWholeJob(form());
    }
    trigger(form(), "Berechnen1");
    QCOMPARE(memoLines(form()), QStringList({kOneWholeLine, kRule}));
}

void CommandsTest::errorBoxIsTitledWithTheProgramsName() {
    showRealBoxes();  // answered by a timer
    field(form(), "TM1")->setText("12.5");
    QString title;
    QString text;
    // Queued before the click, because the modal box holds up click() until it is answered. The
    // timer fires while the box is open, reads its texts and presses OK, so both strings are
    // filled when click() returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    click(form(), "Berechnen");
    QCOMPARE(title, QString("spaltwerk"));
    QCOMPARE(text, QString("'12.5' ist keine gültige ganze Zahl."));
    // The error came before any result, so the window is still in input mode.
    QCOMPARE(modeOf(form()), QString("input"));
}

void CommandsTest::calculateMovesTheFocusToTheResult_data() {
    QTest::addColumn<QString>("source");  // the button, pressed by key, or the menu item
    QTest::addColumn<bool>("refused");    // an empty job, refused with a message

    QTest::newRow("button Berechnen") << "Berechnen" << false;
    QTest::newRow("menu item Berechnen1") << "Berechnen1" << false;
    QTest::newRow("button Berechnen, refused job") << "Berechnen" << true;
    QTest::newRow("menu item Berechnen1 in result mode, refused job") << "Berechnen1" << true;
}

// Starts from the button in input mode or from the menu item in result mode. Accepted or refused,
// the calculation must end with the focus on Memo1.
void CommandsTest::calculateMovesTheFocusToTheResult() {
    QFETCH(QString, source);
    QFETCH(bool, refused);

    if (source == "Berechnen1") {
        fillOneWholeJob(form());
        click(form(), "Berechnen");  // the menu item also calculates in result mode
        field(form(), "Groesse")->setFocus();
    }
    // In the menu rows the other fields still hold a full job, so a blank whole size alone is
    // enough for a refusal.
    if (refused) {
        fill(form(), {{"Groesse", " "}});
    } else {
        fillOneWholeJob(form());
    }
    if (source == "Berechnen") {
        // Pressed by key, so that the focus is on the button itself when the calculation starts
        // and has to move away from it.
        auto* button = child<QPushButton>(form(), source);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        trigger(form(), source);
    }

    // A refusal shows exactly one box and an accepted job none; the checks after this one are the
    // same for both.
    QCOMPARE(boxes().size(), std::size_t{refused ? 1u : 0u});
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(QApplication::focusWidget(), child(form(), "Memo1"));
}

void CommandsTest::spacePressedTwiceOnBerechnenKeepsTheJob() {
    // A keyboard user: Tab to Berechnen, then Space twice.
    fillOneWholeJob(form());
    fill(form(), {{"textfeld", "Regal 7"}});
    const QStringList texts = entryTexts(form());
    child(form(), "Berechnen")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // focusWidget() is asked again, so this key goes where the first one moved the focus. It must
    // land on Memo1, where it does nothing; on Neustart it would blank the entries.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(entryTexts(form()), texts);
    QCOMPARE(memoLines(form()), QStringList({kOneWholeLine, kRule}));
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(QApplication::focusWidget(), child(form(), "Memo1"));
    QVERIFY(boxes().empty());
}

void CommandsTest::reset_data() {
    QTest::addColumn<QString>("source");  // the button or the menu item
    QTest::newRow("button Neustart") << "Neustart";
    QTest::newRow("menu item Zuruecksetzen1") << "Zuruecksetzen1";
}

void CommandsTest::reset() {
    QFETCH(QString, source);

    fillOneWholeJob(form());
    fill(form(), {{"textfeld", "Auftrag 12"}});
    click(form(), "Berechnen");
    QCOMPARE(modeOf(form()), QString("result"));

    if (source == "Neustart") {
        click(form(), source);
    } else {
        trigger(form(), source);
    }

    QCOMPARE(modeOf(form()), QString("input"));
    QVERIFY(memoLines(form()).isEmpty());
    // Reset writes one blank into each entry field instead of emptying it, and leaves the text
    // line alone.
    for (const QString& name : entryFieldNames()) {
        QCOMPARE(field(form(), name)->text(), name == "textfeld" ? "Auftrag 12" : " ");
    }
    // The plan table keeps the last result; only the print item is off.
    QCOMPARE(form().planTable()[1].pattern[1], 500);
}

void CommandsTest::changeKeepsEntriesAndReport() {
    fillOneWholeJob(form());
    click(form(), "Berechnen");
    const QStringList texts = entryTexts(form());

    click(form(), "Change");
    QCOMPARE(modeOf(form()), QString("input"));
    QCOMPARE(entryTexts(form()), texts);
    QCOMPARE(memoLines(form()), QStringList({kOneWholeLine, kRule}));
    QCOMPARE(form().planTable()[1].pattern[1], 500);

    // Back to result mode, so that the menu item Aendern1 is tried from there just as the button
    // was.
    click(form(), "Berechnen");
    trigger(form(), "Aendern1");
    QCOMPARE(modeOf(form()), QString("input"));
    QCOMPARE(entryTexts(form()), texts);
}

// Without a result there is nothing to go back from, so the entries must stay and no report may
// appear.
void CommandsTest::changeInInputModeChangesNothing() {
    fill(form(), {{"Groesse", "900"}, {"textfeld", "x"}});
    const QStringList texts = entryTexts(form());
    trigger(form(), "Aendern1");
    QCOMPARE(modeOf(form()), QString("input"));
    QCOMPARE(entryTexts(form()), texts);
    QVERIFY(memoLines(form()).isEmpty());
}

// The job is complete, so a calculation started by accident would show up as a report, a change of
// mode or a box.
void CommandsTest::enterStartsNoCommand() {
    fillOneWholeJob(form());
    for (const char* name : {"Groesse", "Verlustname", "TM1", "AM19", "textfeld"}) {
        field(form(), name)->setFocus();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so
        // both are tried.
        QTest::keyClick(field(form(), name), Qt::Key_Return);
        QTest::keyClick(field(form(), name), Qt::Key_Enter);
    }
    QVERIFY(memoLines(form()).isEmpty());
    QCOMPARE(modeOf(form()), QString("input"));
    QVERIFY(boxes().empty());
}

void CommandsTest::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button Ende") << "Ende";
    QTest::newRow("menu item Beenden1") << "Beenden1";
    QTest::newRow("close box") << "close box";
}

// Closes with entries and a result present, the state in which a question to the user would be
// most likely.
void CommandsTest::closing() {
    QFETCH(QString, how);

    fillOneWholeJob(form());
    click(form(), "Berechnen");
    if (how == "Ende") {
        click(form(), how);
    } else if (how == "Beenden1") {
        trigger(form(), how);
    } else {
        // close() returns true only when the window accepted the request.
        QVERIFY(form().close());
    }
    QVERIFY(!form().isVisible());
    QVERIFY(boxes().empty());  // nothing asked
}

SPALTWERK_APP_TEST_MAIN(CommandsTest)
#include "commands_test.moc"
