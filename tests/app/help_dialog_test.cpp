// The help dialog: one non-modal instance, its German text in both languages, its place.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

// Checks the help dialog returned by hilfeBox(), first as it is created and then as the main
// window's menu action Hilfe1 opens it. A table drives line() once per text line, with the row
// name as the label's object name. The remaining tests open the dialog through the menu and look
// at what must hold afterwards: a single instance, unchanged German text, a remembered position
// and a main window that still takes a job.
class HelpDialogTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void createdHidden();
    void frame();
    void line_data();
    void line();
    void oneNonModalDialog();
    void germanInEnglishToo();
    void okHidesAndTheDialogReturnsWhereItWas();
    void mainWindowWorksWhileItIsOpen();
};

void HelpDialogTest::createdHidden() {
    QCOMPARE(hilfeBox()->objectName(), QString("HilfeBox"));
    QVERIFY(!hilfeBox()->isVisible());
}

void HelpDialogTest::frame() {
    QCOMPARE(hilfeBox()->windowTitle(), QString("Info - Hilfe"));
    QCOMPARE(hilfeBox()->size(), QSize(714, 459));
    QCOMPARE(hilfeBox()->minimumSize(), hilfeBox()->maximumSize());
    const Qt::WindowFlags flags = hilfeBox()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The two flags are combined, so the check fails if either one is set.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(hilfeBox()->font().family(), QString("MS Sans Serif"));
    QCOMPARE(hilfeBox()->font().pointSize(), 8);

    auto* panel = child<QFrame>(*hilfeBox(), "Panel1");
    QCOMPARE(panel->geometry(), QRect(8, 8, 697, 409));
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    auto* ok = child<QPushButton>(*hilfeBox(), "OKButton");
    QCOMPARE(ok->geometry(), QRect(319, 428, 75, 25));
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
}

// Places are relative to Panel1, and texts are compared character for character, so double and
// trailing blanks belong to the expected value. The x values 16, 32, 48 and 88 are the indent
// levels.
void HelpDialogTest::line_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Hilfezeile1")
        << QPoint(16, 16)
        << "Das Programm spaltwerk teilt das Ganze ähnlich dem Approximationsalgorithmus auf.";
    QTest::newRow("Hilfezeile2")
        << QPoint(16, 56)
        << "Die Algorithmen im Programm berücksichtigen für den Vorschlag folgendes:";
    QTest::newRow("Hilfezeile3")
        << QPoint(32, 80)
        << "-   Verlustoptimierung  (vorrangig) um Materialeffizienz, Transportoptimierung oder "
           "eine Zuschnittoptimierung zu erreichen";
    QTest::newRow("Hilfezeile4")
        << QPoint(48, 96)
        << "Optimale Zusammenstellung der einzelnen Teilgrößen um das Ganze zu nutzen. ";
    QTest::newRow("Hilfezeile5")
        << QPoint(88, 112)
        << "= optimalere Ausnutzung des Materials, bzw. optimalere Ausnutzung bei der Beladung";
    QTest::newRow("Hilfe7") << QPoint(32, 136) << "-   Rüstoptimierung";
    QTest::newRow("Hilfe8")
        << QPoint(48, 152)
        << "Die einzelnen Teilgrößen werden möglichst in einem Ganzen mehrmals vorgeschlagen ,";
    QTest::newRow("Hilfe9") << QPoint(48, 168)
                            << "um unnötig viele unterschiedliche Teilgrößen zu vermeiden.";
    QTest::newRow("Hilfe10") << QPoint(88, 184) << "= weniger Wechsel in einem Ganzen";
    QTest::newRow("Hilfe11") << QPoint(32, 208) << "-   Auftragsoptimierung";
    QTest::newRow("Hilfe12") << QPoint(48, 224)
                             << "Einmal angefangene Teilgrößen werden vorrangig vorgeschlagen, "
                                "um  immer möglichst wenig Teilgrößen  \"offen\" zu haben";
    QTest::newRow("Hilfe13") << QPoint(88, 240)
                             << "= schnellerer Durchlauf der einzelnen Teilgrößen (Aufträge)";
    QTest::newRow("Hilfe14") << QPoint(88, 256) << "= weniger Lagerplatz Bedarf";
    QTest::newRow("Hilfe15") << QPoint(16, 288) << "Die maximale Anzahl der Teilgrößen ist 1024";
    QTest::newRow("Hilfe16") << QPoint(16, 312)
                             << "Ein Ganzes kann bis zu 29 mal aufgeteilt werden.";
    // The longest text, joined from adjacent literals without line breaks. At x 16 in a panel 697
    // wide, line() allows the label a width of at most 681, and Hilfezeile6 follows 48 pixels
    // lower, at y 384.
    QTest::newRow("Hilfe17") << QPoint(16, 336)
                             << "Bei komplexen Aufgaben, wird der beste Vorschlag angezeigt, der "
                                "nach einer internen Vorgabe (Zeitgranze ca 10.Min.) ermittelt "
                                "werden konnte.";
    QTest::newRow("Hilfezeile6") << QPoint(16, 384) << "Hinweis: Alle Angaben ohne Gewähr! ";
}

void HelpDialogTest::line() {
    QFETCH(QPoint, place);
    QFETCH(QString, text);

    auto* label = child<QLabel>(*hilfeBox(), QTest::currentDataTag());
    QVERIFY(label != nullptr);
    QCOMPARE(label->parentWidget()->objectName(), QString("Panel1"));
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font(), hilfeBox()->font());
    // Readable whole: inside the panel, and tall enough for all its lines.
    QVERIFY(label->geometry().right() < label->parentWidget()->width());
    // heightForWidth() gives the height the text needs at the label's actual width, so a cut-off
    // last line fails here.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // The size hint of a wrapping label assumes a width of Qt's own choice, not the actual one, so
    // the hint binds only labels that do not wrap.
    QVERIFY(label->height() >= label->sizeHint().height() || label->wordWrap());
}

void HelpDialogTest::oneNonModalDialog() {
    trigger(form(), "Hilfe1");
    // Showing a window is asynchronous, and the second trigger is meant to meet a dialog that is
    // already on screen.
    QVERIFY(QTest::qWaitForWindowExposed(hilfeBox()));
    trigger(form(), "Hilfe1");

    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Adds 1 for a visible window of this class and 0 otherwise, so a second instance would
        // give 2. inherits() needs the class name with its namespaces.
        shown += window->isVisible() && window->inherits("spaltwerk::app::THilfeBox");
    }
    QCOMPARE(shown, 1);
    QVERIFY(!hilfeBox()->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activeWindow(), hilfeBox());  // brought to the front
}

void HelpDialogTest::germanInEnglishToo() {
    // The language is switched before the dialog opens, so a translation applied on switching or
    // on opening would show up in the texts below.
    trigger(form(), "Englisch1");
    trigger(form(), "Hilfe1");
    QCOMPARE(hilfeBox()->windowTitle(), QString("Info - Hilfe"));
    QCOMPARE(child<QLabel>(*hilfeBox(), "Hilfe7")->text(), QString("-   Rüstoptimierung"));
    QCOMPARE(child<QPushButton>(*hilfeBox(), "OKButton")->text(), QString("OK"));
}

void HelpDialogTest::okHidesAndTheDialogReturnsWhereItWas() {
    trigger(form(), "Hilfe1");
    QVERIFY(QTest::qWaitForWindowExposed(hilfeBox()));
    // Centred on the screen the first time, up to the frame around it.
    const QRect placed(hilfeBox()->frameGeometry().topLeft(), hilfeBox()->size());
    QVERIFY(
        (placed.center() - hilfeBox()->screen()->availableGeometry().center()).manhattanLength() <=
        1);

    // Moves the dialog off the centre, so that centring it again on the next opening would be
    // noticed.
    hilfeBox()->move(hilfeBox()->pos() + QPoint(-7, 5));
    // Reads the position back instead of computing it, as the window manager may adjust a move.
    const QPoint movedTo = hilfeBox()->pos();
    QTest::mouseClick(child(*hilfeBox(), "OKButton"), Qt::LeftButton);
    QVERIFY(!hilfeBox()->isVisible());

    trigger(form(), "Hilfe1");
    QVERIFY(hilfeBox()->isVisible());
    QCOMPARE(hilfeBox()->pos(), movedTo);
    // The dialog object has to survive close(), since hilfeBox() is used again right after it.
    QVERIFY(hilfeBox()->close());  // the close box hides it like OK
    QVERIFY(!hilfeBox()->isVisible());
}

void HelpDialogTest::mainWindowWorksWhileItIsOpen() {
    // trigger() has to return while the dialog stays open; a dialog run with exec() would block
    // here until it was closed.
    trigger(form(), "Hilfe1");
    fillOneWholeJob(form());
    click(form(), "Berechnen");
    QCOMPARE(memoLines(form()).size(), 2);
    QCOMPARE(modeOf(form()), QString("result"));
    QVERIFY(hilfeBox()->isVisible());
}

SPALTWERK_APP_TEST_MAIN(HelpDialogTest)
#include "help_dialog_test.moc"
