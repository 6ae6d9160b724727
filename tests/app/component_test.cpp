// Every component of the main window at start: name, kind, parent, place, caption, font and
// state; the menu; the tab order; the window itself.

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

namespace {

// Compares the main window as it stands after start with fixed expectations, then drives it with
// keys, clicks and menu actions to check focus, selection and copying. Qt Test calls a slot named
// x_data first and runs x once for every row it adds. For widgets and menu items the row name
// doubles as the object name that child() looks up, so renaming a row changes what is checked. The
// title below is compared exactly, so its runs of 60 and 46 blanks and its trailing blank count.
const QString kDesignTitle =
    "spaltwerk" + QString(60, ' ') + "Zerlege jede Latte" + QString(46, ' ') + "Version 1.56 ";

}  // namespace

class ComponentTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void componentAtStart_data();
    void componentAtStart();
    void menuItemAtStart_data();
    void menuItemAtStart();
    void menusInOrder();
    void windowFrame();
    void buttons();
    void outputArea();
    void tabOrder_data();
    void tabOrder();
    void focusSelectsTextExceptByMouse();
};

void ComponentTest::componentAtStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // width and height 0: a label fitting its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("visible");

    // Values are streamed in the order of the addColumn calls above, and Qt Test checks their
    // types against the columns, so a new column needs its place in both. The flag visible comes
    // last so that it can default to true.
    const auto row = [](const char* name, const char* kind, const char* parent, QRect geometry,
                        const QString& caption, int pointSize, bool bold, bool visible = true) {
        QTest::newRow(name) << kind << parent << geometry << caption << pointSize << bold
                            << visible;
    };
    row("Eingabe1", "QGroupBox", "", QRect(24, 32, 721, 225), "Eingabe", 8, false);
    row("Ausgabe1", "QGroupBox", "", QRect(24, 264, 721, 265), "Ausgabe", 8, false);
    // The zero size makes componentAtStart compare the label's size with its own size hint, so the
    // expected width does not depend on the machine's font metrics.
    row("Groesse1", "QLabel", "Eingabe1", QRect(8, 24, 0, 0), "Größe des Ganzen", 10, true);
    row("Verlust1", "QLabel", "Eingabe1", QRect(392, 24, 0, 0), "Verlust je Teilung", 10, true);
    row("Teilmenge1", "QLabel", "Eingabe1", QRect(8, 64, 0, 0), "Teilgröße", 10, true);
    row("Anzahl1", "QLabel", "Eingabe1", QRect(8, 96, 0, 0), "Anzahl", 10, true);
    row("Teilmenge2", "QLabel", "Eingabe1", QRect(8, 136, 0, 0), "Teilgröße", 10, true);
    row("Anzahl2", "QLabel", "Eingabe1", QRect(8, 168, 0, 0), "Anzahl", 10, true);
    row("Textzeile", "QLabel", "Eingabe1", QRect(8, 200, 0, 0), "Text für Ausdruck", 8, false);
    row("Groesse", "QLineEdit", "Eingabe1", QRect(200, 16, 49, 24), " ", 10, false);
    row("Verlustname", "QLineEdit", "Eingabe1", QRect(584, 16, 49, 24), " ", 10, false);
    row("textfeld", "QLineEdit", "Eingabe1", QRect(136, 192, 561, 21), "", 8, false);
    const int rowTops[] = {56, 88, 128, 160};
    // Number 10 is skipped, so 1 to 9 and 11 to 19 both map to columns 0 to 8. Example: 13 gives
    // column (13 - 1) % 10 = 2, left 136 + 64 * 2 = 264, and block 2, so TM13 is expected at y 128
    // and AM13 at y 160.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        const int left = 136 + 64 * ((number - 1) % 10);
        const int block = number < 10 ? 0 : 2;
        const QByteArray size = "TM" + QByteArray::number(number);
        const QByteArray count = "AM" + QByteArray::number(number);
        row(size, "QLineEdit", "Eingabe1", QRect(left, rowTops[block], 49, 24), " ", 10, false);
        row(count, "QLineEdit", "Eingabe1", QRect(left, rowTops[block + 1], 49, 24), " ", 10,
            false);
    }
    row("Memo1", "QPlainTextEdit", "Ausgabe1", QRect(8, 16, 689, 241), "", 8, false);
    // Hidden at start; in result mode it takes the place of Berechnen in the focus ring, as
    // tabOrder checks.
    row("Change", "QPushButton", "", QRect(280, 544, 75, 25), "Ändern:", 8, false, false);
    row("Berechnen", "QPushButton", "", QRect(384, 544, 75, 25), "Berechnen:", 8, false);
    row("Neustart", "QPushButton", "", QRect(488, 544, 75, 25), "Zurücksetzen:", 8, false);
    row("Ende", "QPushButton", "", QRect(648, 544, 75, 25), "Ende:", 8, false);
}

void ComponentTest::componentAtStart() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, visible);

    const TForm1& window = form();
    QWidget* widget = child(window, QTest::currentDataTag());
    // Ends the run for this row if the lookup failed, before the pointer is used below.
    QVERIFY(widget != nullptr);
    QVERIFY(widget->inherits(kind.toLatin1()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The central widget's object name is expected to be empty, so the name comparison above would
    // accept an unnamed parent of another kind; comparing pointers rules that out.
    if (parent.isEmpty()) {
        QCOMPARE(widget->parentWidget(), window.centralWidget());
    }
    if (geometry.size().isEmpty()) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());  // fits its caption
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(captionOf(widget), caption);
    // family() returns the family that was asked for, not the one the system substitutes, so this
    // holds on machines without the font.
    QCOMPARE(widget->font().family(), QString("MS Sans Serif"));
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(widget->isEnabled());
    // isVisible() is true only when the ancestors are visible too, so this needs the window to be
    // shown already.
    QCOMPARE(widget->isVisible(), visible);
}

void ComponentTest::menuItemAtStart_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");  // empty: a separator line
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Drucken1") << "Datei1"
                              << "Drucken" << false;
    // A separator is a QAction too and enabled by default; the empty caption is what makes
    // menuItemAtStart expect one.
    QTest::newRow("N6") << "Datei1"
                        << "" << true;
    QTest::newRow("Beenden1") << "Datei1"
                              << "Beenden" << true;
    QTest::newRow("Aendern1") << "Bearbeiten1"
                              << "Ändern" << true;
    QTest::newRow("Berechnen1") << "Bearbeiten1"
                                << "Berechnen" << true;
    QTest::newRow("Zuruecksetzen1") << "Bearbeiten1"
                                    << "Zurücksetzen" << true;
    QTest::newRow("Deutsch1") << "Sprache1"
                              << "Deutsch" << true;
    QTest::newRow("Englisch1") << "Sprache1"
                               << "Englisch" << true;
    QTest::newRow("Hilfe1") << "Info1"
                            << "Hilfe" << true;
    QTest::newRow("N4") << "Info1"
                        << "" << true;
}

void ComponentTest::menuItemAtStart() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);

    auto* item = child<QAction>(form(), QTest::currentDataTag());
    QVERIFY(item != nullptr);
    QVERIFY(child<QMenu>(form(), menu)->actions().contains(item));
    QCOMPARE(item->isSeparator(), caption.isEmpty());
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isEnabled(), enabled);
    QVERIFY(item->shortcut().isEmpty());
}

void ComponentTest::menusInOrder() {
    QMenuBar* bar = form().menuBar();
    QCOMPARE(bar->objectName(), QString("MainMenu1"));
    QStringList menus;
    QStringList captions;
    for (QAction* menuAction : bar->actions()) {
        // Relies on each bar entry opening a menu, since menu() is null for a plain action.
        menus << menuAction->menu()->objectName();
        captions << menuAction->text();
    }
    QCOMPARE(menus, QStringList({"Datei1", "Bearbeiten1", "Sprache1", "Info1"}));
    // Names and captions are compared apart because they differ: the menu named Info1 is shown as
    // Hilfe, while Hilfe1 is an item inside it.
    QCOMPARE(captions, QStringList({"Datei", "Bearbeiten", "Sprache", "Hilfe"}));

    const auto names = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* item : menu->actions()) {
            items << item->objectName();
        }
        return items;
    };
    const TForm1& window = form();
    QCOMPARE(names(child<QMenu>(window, "Datei1")), QStringList({"Drucken1", "N6", "Beenden1"}));
    QCOMPARE(names(child<QMenu>(window, "Bearbeiten1")),
             QStringList({"Aendern1", "Berechnen1", "Zuruecksetzen1"}));
    QCOMPARE(names(child<QMenu>(window, "Sprache1")), QStringList({"Deutsch1", "Englisch1"}));
    QCOMPARE(names(child<QMenu>(window, "Info1")), QStringList({"Hilfe1", "N4"}));
    // The help menu's closing separator line is drawn, not collapsed away.
    QVERIFY(!child<QMenu>(window, "Info1")->separatorsCollapsible());
}

void ComponentTest::windowFrame() {
    TForm1& window = form();
    QCOMPARE(window.objectName(), QString("Form1"));
    QCOMPARE(window.windowTitle(), kDesignTitle);
    QCOMPARE(QApplication::applicationName(), QString("spaltwerk"));
    QCOMPARE(window.font().family(), QString("MS Sans Serif"));
    QCOMPARE(window.font().pointSize(), 8);

    // The client area below the menu bar is 782 x 581, and the window is no larger.
    QCOMPARE(window.centralWidget()->size(), QSize(782, 581));
    // The central widget's origin, in window coordinates, has to lie directly under the menu bar;
    // a tool bar or margin in between would shift it.
    QCOMPARE(window.centralWidget()->mapTo(&window, QPoint(0, 0)),
             QPoint(0, window.menuBar()->height()));
    QCOMPARE(window.size(), QSize(782, 581 + window.menuBar()->height()));

    // Fixed size, minimisable, not maximisable.
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // Centred on the screen, up to the frame that the window manager adds around it.
    const QRect screen = window.screen()->availableGeometry();
    // Combines the frame's corner, which is what move() sets, with the size without the frame, so
    // the borders added by the window manager do not shift the centre. Integer halving can put the
    // two centres a pixel apart, which the tolerance of 1 allows.
    const QRect placed(window.frameGeometry().topLeft(), window.size());
    QVERIFY((placed.center() - screen.center()).manhattanLength() <= 1);
}

void ComponentTest::buttons() {
    const TForm1& window = form();
    for (const char* name : {"Change", "Berechnen", "Neustart", "Ende"}) {
        auto* button = child<QPushButton>(window, name);
        QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
        const Qt::CursorShape expected =
            QLatin1String(name) == "Change" ? Qt::ArrowCursor : Qt::PointingHandCursor;
        QCOMPARE(button->cursor().shape(), expected);
    }
}

void ComponentTest::outputArea() {
    auto* memo = child<QPlainTextEdit>(form(), "Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Read-only for the user, yet a plan can be selected and copied.
    memo->setPlainText("( 01 ) * 1000 * = 500,300,200,\n====");
    memo->setFocus();
    // Ctrl+A has to come before Ctrl+C, because copying without a selection would leave the
    // clipboard unchanged.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    QTest::keyClicks(memo, "typed");
    // The clipboard still holds the text from before the typing. Ctrl+A left the whole text
    // selected, so an accepted key would have replaced it.
    QCOMPARE(memo->toPlainText(), QApplication::clipboard()->text());
}

void ComponentTest::tabOrder_data() {
    QTest::addColumn<bool>("resultMode");
    QTest::addColumn<QStringList>("order");  // from Groesse on, round to Groesse again

    QStringList grid;
    // Tab visits both fields of a number before the next number: TM1, AM1, TM2, AM2 and so on,
    // with 9 followed by 11.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        grid << "TM" + QString::number(number) << "AM" + QString::number(number);
    }
    // Two opening fields, 36 grid fields and six closing names make 44 entries, so the test
    // presses Tab 43 times. Change is missing because it is hidden in this mode.
    QTest::newRow("input mode") << false
                                << (QStringList{"Groesse", "Verlustname"} + grid +
                                    QStringList{"textfeld", "Memo1", "Berechnen", "Neustart",
                                                "Ende", "Groesse"});
    // With the entry fields locked the focus goes round the output area and the buttons.
    QTest::newRow("result mode") << true
                                 << QStringList{"Memo1", "Change", "Neustart", "Ende", "Memo1"};
}

void ComponentTest::tabOrder() {
    QFETCH(bool, resultMode);
    QFETCH(QStringList, order);

    const TForm1& window = form();
    if (resultMode) {
        trigger(window, "Berechnen1");  // a refused job: the window is in result mode
    }
    // Starts from the first name of the row; the list then begins with the widget that really got
    // the focus, so a wrong start shows up as a wrong first entry.
    child(window, order.first())->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now. For Memo1 this also proves that Tab
        // leaves the output area.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

void ComponentTest::focusSelectsTextExceptByMouse() {
    const TForm1& window = form();
    // At start: the focus in Groesse, its blank selected so that the first key replaces it.
    QCOMPARE(QApplication::focusWidget(), field(window, "Groesse"));
    QCOMPARE(field(window, "Groesse")->selectedText(), QString(" "));
    // Typing replaces the selected blank; had it stayed, the text would be one character longer
    // than "1000".
    QTest::keyClicks(field(window, "Groesse"), "1000");
    QCOMPARE(field(window, "Groesse")->text(), QString("1000"));

    // setText() drops any selection, so the one found after Tab must come from the focus change.
    field(window, "Verlustname")->setText("12");
    QTest::keyClick(field(window, "Groesse"), Qt::Key_Tab);
    QCOMPARE(field(window, "Verlustname")->selectedText(), QString("12"));
    QTest::keyClick(field(window, "Verlustname"), Qt::Key_Backtab);
    QCOMPARE(field(window, "Groesse")->selectedText(), QString("1000"));

    // A click places the caret and selects nothing.
    QLineEdit* size = field(window, "TM1");
    size->setText("250");
    // TM1 does not have the focus yet, so the click both focuses it and places the caret; the
    // focus handling must tell this from arriving by Tab.
    QTest::mouseClick(size, Qt::LeftButton, {}, QPoint(size->width() - 4, size->height() / 2));
    QCOMPARE(QApplication::focusWidget(), size);
    QVERIFY(!size->hasSelectedText());
}

SPALTWERK_APP_TEST_MAIN(ComponentTest)
#include "component_test.moc"
