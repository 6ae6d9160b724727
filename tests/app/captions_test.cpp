// Every caption and title of the main window at start, after the German and after the English
// menu item; the commands keep them.

#include <QLabel>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

namespace {

// One element with its caption in three states. The start is a state of its own because some
// captions there differ from the German ones: Change reads "Ändern:" at start and "Ändern" after
// the German menu item.
struct Expected {
    const char* element;
    const char* atStart;
    const char* german;
    const char* english;
};

// Keyed by object name, since captions repeat: Info1 and Hilfe1 both read "Hilfe". Renaming an
// element in the window makes its lookup in verifyCaptions() fail.
const Expected kCaptions[] = {
    {"Datei1", "Datei", "Datei", "File"},
    {"Drucken1", "Drucken", "Drucken", "Print"},
    {"Beenden1", "Beenden", "Beenden", "End"},
    {"Bearbeiten1", "Bearbeiten", "Bearbeiten", "Edit"},
    {"Berechnen1", "Berechnen", "Berechnen", "Compute"},
    {"Aendern1", "Ändern", "Ändern", "Change"},
    {"Zuruecksetzen1", "Zurücksetzen", "Zurücksetzen", "Reset"},
    {"Sprache1", "Sprache", "Sprache", "Language"},
    {"Deutsch1", "Deutsch", "Deutsch", "German"},
    {"Englisch1", "Englisch", "Englisch", "English"},
    {"Info1", "Hilfe", "Hilfe", "Help"},
    {"Hilfe1", "Hilfe", "Hilfe", "Help"},
    {"Eingabe1", "Eingabe", "Eingabe", "Input"},
    {"Teilmenge1", "Teilgröße", "Teilgröße", "Subset"},
    {"Anzahl1", "Anzahl", "Anzahl", "Count"},
    {"Teilmenge2", "Teilgröße", "Teilgröße", "Subset"},
    {"Anzahl2", "Anzahl", "Anzahl", "Count"},
    {"Groesse1", "Größe des Ganzen", "Größe des Ganzen", "The whole extent"},
    {"Verlust1", "Verlust je Teilung", "Verlust je Teilung", "Encore per subset"},
    {"Ausgabe1", "Ausgabe", "Ausgabe", "Output"},
    {"Change", "Ändern:", "Ändern", "Change"},
    {"Berechnen", "Berechnen:", "Berechnen", "Compute"},
    {"Neustart", "Zurücksetzen:", "Zurücksetzen", "Reset"},
    {"Ende", "Ende:", "Ende", "End"},
    {"Textzeile", "Text für Ausdruck", "Text fur Ausdruck", "Text for printing"},
};

// Spells a title by its blank counts, because titles are compared exactly. title(60, "Zerlege jede
// Latte", 46, 1) gives 9 + 60 + 18 + 46 + 12 + 1 = 146 characters.
QString title(int blanksBefore, const QString& middle, int blanksAfter, int trailing) {
    return "spaltwerk" + QString(blanksBefore, ' ') + middle + QString(blanksAfter, ' ') +
           "Version 1.56" + QString(trailing, ' ');
}

const QString kTitleAtStart = title(60, "Zerlege jede Latte", 46, 1);
// Differs from the start title only by a second trailing blank, so a comparison that trimmed the
// titles could not tell the two states apart.
const QString kTitleGerman = title(60, "Zerlege jede Latte", 46, 2);
const QString kTitleEnglish =
    title(40, "Calculation from subset to utilization of capacity", 25, 1);

// Travels through the test data as an int and is cast back to Column in the test.
enum Column { AtStart, German, English };

}  // namespace

// Each language test compares the full caption table, including captions that should stay as they
// are, so an element left out of a language switch shows up. Q_OBJECT in a .cpp file needs the
// generated captions_test.moc included after the class.
class CaptionsTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void languages_data();
    void languages();
    void commandsKeepTheLanguage_data();
    void commandsKeepTheLanguage();
    void switchInResultModeKeepsTheReport();
    void accessibleNamesFollowTheLabels();

  private:
    void verifyCaptions(Column column, const QString& expectedTitle);
};

// A check that fails in here records the failure and returns from this helper only; the calling
// test goes on with its next line.
void CaptionsTest::verifyCaptions(Column column, const QString& expectedTitle) {
    QCOMPARE(form().windowTitle(), expectedTitle);
    for (const Expected& expected : kCaptions) {
        // Searched as a plain QObject so that one table can cover menu entries as well as widgets.
        // The failure message names the missing element.
        const QObject* element = form().findChild<QObject*>(expected.element);
        QVERIFY2(element != nullptr, expected.element);
        const char* text = column == AtStart  ? expected.atStart
                           : column == German ? expected.german
                                              : expected.english;
        QCOMPARE(captionOf(element), QString(text));
    }
    // Not touched by either language.
    QCOMPARE(child<QLabel>(form(), "Strich")->text(), QString(187, '-'));
    // The language changes the window title but not the application's name.
    QCOMPARE(QApplication::applicationName(), QString("spaltwerk"));
    // A label that fits its caption fits the new one too.
    for (const char* name : {"Groesse1", "Verlust1", "Teilmenge1", "Textzeile"}) {
        // sizeHint() follows the current text, so equal sizes show that the label was resized
        // after its caption changed.
        QCOMPARE(child(form(), name)->size(), child(form(), name)->sizeHint());
    }
}

// Qt Test runs languages() once for each row added here.
void CaptionsTest::languages_data() {
    QTest::addColumn<QStringList>("items");  // the language items chosen, in order
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("languageCode");

    // With no item to choose, the loop in languages() does not run and the window is checked as it
    // opened.
    QTest::newRow("at start") << QStringList() << int(AtStart) << kTitleAtStart << "";
    QTest::newRow("Deutsch") << QStringList{"Deutsch1"} << int(German) << kTitleGerman << "D";
    // Choosing the same language again must give the same result as choosing it once. In the mixed
    // rows below, the item chosen last decides.
    QTest::newRow("Deutsch twice")
        << QStringList{"Deutsch1", "Deutsch1"} << int(German) << kTitleGerman << "D";
    QTest::newRow("Englisch") << QStringList{"Englisch1"} << int(English) << kTitleEnglish << "E";
    QTest::newRow("Englisch, then Deutsch")
        << QStringList{"Englisch1", "Deutsch1"} << int(German) << kTitleGerman << "D";
    QTest::newRow("Deutsch, then Englisch")
        << QStringList{"Deutsch1", "Englisch1"} << int(English) << kTitleEnglish << "E";
}

void CaptionsTest::languages() {
    QFETCH(QStringList, items);
    QFETCH(int, column);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, languageCode);

    // The captions are checked only after the last item, so a row with two items tests the end
    // state and not the one in between.
    for (const QString& item : items) {
        trigger(form(), item);
    }
    verifyCaptions(Column(column), expectedTitle);
    QCOMPARE(QString::fromStdString(form().planTable().languageCode()), languageCode);
}

void CaptionsTest::commandsKeepTheLanguage_data() {
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expectedTitle");
    QTest::newRow("German") << "Deutsch1" << int(German) << kTitleGerman;
    QTest::newRow("English") << "Englisch1" << int(English) << kTitleEnglish;
}

// The code is read once, right after the language is chosen, and compared again after each
// command. This catches a command that clears it along with the plan.
void CaptionsTest::commandsKeepTheLanguage() {
    QFETCH(QString, languageItem);
    QFETCH(int, column);
    QFETCH(QString, expectedTitle);

    trigger(form(), languageItem);
    const std::string code = form().planTable().languageCode();
    fillOneWholeJob(form());
    // Change and Neustart each follow a calculation, so both start from result mode. Neustart
    // blanks the job's fields, which makes the last Berechnen a refused job; the language has to
    // survive that as well.
    for (const char* command : {"Berechnen", "Change", "Berechnen", "Neustart", "Berechnen"}) {
        click(form(), command);
        verifyCaptions(Column(column), expectedTitle);
        QCOMPARE(form().planTable().languageCode(), code);
    }
}

void CaptionsTest::switchInResultModeKeepsTheReport() {
    fillOneWholeJob(form());
    field(form(), "textfeld")->setText("Auftrag");
    click(form(), "Berechnen");
    const QStringList report = memoLines(form());
    // One line for the single whole and the rule below it. Without this check the comparisons
    // further down would also pass on an empty report.
    QCOMPARE(report.size(), 2);

    // Switches in both directions while a result is shown. The report, the mode and the user's own
    // entries must stay; only captions are translated.
    trigger(form(), "Englisch1");
    QCOMPARE(memoLines(form()), report);
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(field(form(), "Groesse")->text(), QString("1000"));
    QCOMPARE(field(form(), "textfeld")->text(), QString("Auftrag"));
    trigger(form(), "Deutsch1");
    QCOMPARE(memoLines(form()), report);
    QCOMPARE(modeOf(form()), QString("result"));
}

// A numbered field takes its column's caption plus its own number, so TM4 is "Teilgröße 4" and
// later "Subset 4". The first text of each pair is compared before any language is chosen.
void CaptionsTest::accessibleNamesFollowTheLabels() {
    const QList<QPair<QString, QPair<QString, QString>>> names = {
        {"TM4", {"Teilgröße 4", "Subset 4"}},
        {"AM4", {"Anzahl 4", "Count 4"}},
        {"TM11", {"Teilgröße 11", "Subset 11"}},
        {"AM19", {"Anzahl 19", "Count 19"}},
        {"Groesse", {"Größe des Ganzen", "The whole extent"}},
        {"Verlustname", {"Verlust je Teilung", "Encore per subset"}},
        {"textfeld", {"Text für Ausdruck", "Text for printing"}},
    };
    for (const auto& [name, expected] : names) {
        QCOMPARE(field(form(), name)->accessibleName(), expected.first);
    }
    trigger(form(), "Englisch1");
    for (const auto& [name, expected] : names) {
        QCOMPARE(field(form(), name)->accessibleName(), expected.second);
    }
    // Every entry field has its own name.
    QSet<QString> distinct;
    // Equal names collapse into one entry of the set, so it reaches 39 only when 39 fields have
    // different names.
    for (const QString& name : entryFieldNames()) {
        distinct.insert(field(form(), name)->accessibleName());
    }
    QCOMPARE(distinct.size(), 39);
}

SPALTWERK_APP_TEST_MAIN(CaptionsTest)
#include "captions_test.moc"
