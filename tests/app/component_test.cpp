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
#include <QScrollBar>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

namespace {

const QString kDesignTitle =
    "spaltwerk" + QString(60, ' ') + "Zerlege jede Latte" + QString(46, ' ') + "Version 1.56 ";

// The text a component shows: caption, title or field text.
QString shownText(const QWidget* widget) {
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    return qobject_cast<const QPlainTextEdit*>(widget)->toPlainText();
}

}  // namespace

class ComponentTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        program_ = std::make_unique<Program>();
        QVERIFY(showActive(program_->Form1));
    }
    void cleanup() { program_.reset(); }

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

  private:
    std::unique_ptr<Program> program_;
};

void ComponentTest::componentAtStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // width and height 0: a label fitting its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("visible");

    const auto row = [](const char* name, const char* kind, const char* parent, QRect geometry,
                        const QString& caption, int pointSize, bool bold, bool visible = true) {
        QTest::newRow(name) << kind << parent << geometry << caption << pointSize << bold
                            << visible;
    };
    row("Eingabe1", "QGroupBox", "", QRect(24, 32, 721, 225), "Eingabe", 8, false);
    row("Ausgabe1", "QGroupBox", "", QRect(24, 264, 721, 265), "Ausgabe", 8, false);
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

    const TForm1& form = program_->Form1;
    QWidget* widget = child(form, QTest::currentDataTag());
    QVERIFY(widget != nullptr);
    QVERIFY(widget->inherits(kind.toLatin1()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (parent.isEmpty()) {
        QCOMPARE(widget->parentWidget(), form.centralWidget());
    }
    if (geometry.size().isEmpty()) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());  // fits its caption
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(shownText(widget), caption);
    QCOMPARE(widget->font().family(), QString("MS Sans Serif"));
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(widget->isEnabled());
    QCOMPARE(widget->isVisible(), visible);
}

void ComponentTest::menuItemAtStart_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");  // empty: a separator line
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Drucken1") << "Datei1"
                              << "Drucken" << false;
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

    auto* item = child<QAction>(program_->Form1, QTest::currentDataTag());
    QVERIFY(item != nullptr);
    QVERIFY(child<QMenu>(program_->Form1, menu)->actions().contains(item));
    QCOMPARE(item->isSeparator(), caption.isEmpty());
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isEnabled(), enabled);
    QVERIFY(item->shortcut().isEmpty());
}

void ComponentTest::menusInOrder() {
    QMenuBar* bar = program_->Form1.menuBar();
    QCOMPARE(bar->objectName(), QString("MainMenu1"));
    QStringList menus;
    QStringList captions;
    for (QAction* menuAction : bar->actions()) {
        menus << menuAction->menu()->objectName();
        captions << menuAction->text();
    }
    QCOMPARE(menus, QStringList({"Datei1", "Bearbeiten1", "Sprache1", "Info1"}));
    QCOMPARE(captions, QStringList({"Datei", "Bearbeiten", "Sprache", "Hilfe"}));

    const auto names = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* item : menu->actions()) {
            items << item->objectName();
        }
        return items;
    };
    const TForm1& form = program_->Form1;
    QCOMPARE(names(child<QMenu>(form, "Datei1")), QStringList({"Drucken1", "N6", "Beenden1"}));
    QCOMPARE(names(child<QMenu>(form, "Bearbeiten1")),
             QStringList({"Aendern1", "Berechnen1", "Zuruecksetzen1"}));
    QCOMPARE(names(child<QMenu>(form, "Sprache1")), QStringList({"Deutsch1", "Englisch1"}));
    QCOMPARE(names(child<QMenu>(form, "Info1")), QStringList({"Hilfe1", "N4"}));
    // The help menu's closing separator line is drawn, not collapsed away.
    QVERIFY(!child<QMenu>(form, "Info1")->separatorsCollapsible());
}

void ComponentTest::windowFrame() {
    TForm1& form = program_->Form1;
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(form.windowTitle(), kDesignTitle);
    QCOMPARE(QApplication::applicationName(), QString("spaltwerk"));
    QCOMPARE(form.font().family(), QString("MS Sans Serif"));
    QCOMPARE(form.font().pointSize(), 8);

    // The client area below the menu bar is 782 x 581, and the window is no larger.
    QCOMPARE(form.centralWidget()->size(), QSize(782, 581));
    QCOMPARE(form.centralWidget()->mapTo(&form, QPoint(0, 0)), QPoint(0, form.menuBar()->height()));
    QCOMPARE(form.size(), QSize(782, 581 + form.menuBar()->height()));

    // Fixed size, minimisable, not maximisable.
    QCOMPARE(form.minimumSize(), form.size());
    QCOMPARE(form.maximumSize(), form.size());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // Centred on the screen, up to the frame that the window manager adds around it.
    const QRect screen = form.screen()->availableGeometry();
    const QRect placed(form.frameGeometry().topLeft(), form.size());
    QVERIFY((placed.center() - screen.center()).manhattanLength() <= 1);
}

void ComponentTest::buttons() {
    const TForm1& form = program_->Form1;
    for (const char* name : {"Change", "Berechnen", "Neustart", "Ende"}) {
        auto* button = child<QPushButton>(form, name);
        QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
        const Qt::CursorShape expected =
            QLatin1String(name) == "Change" ? Qt::ArrowCursor : Qt::PointingHandCursor;
        QCOMPARE(button->cursor().shape(), expected);
    }
}

void ComponentTest::outputArea() {
    auto* memo = child<QPlainTextEdit>(program_->Form1, "Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Read-only for the user, yet a plan can be selected and copied.
    memo->setPlainText("( 01 ) * 1000 * = 500,300,200,\n====");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    QTest::keyClicks(memo, "typed");
    QCOMPARE(memo->toPlainText(), QApplication::clipboard()->text());
}

void ComponentTest::tabOrder_data() {
    QTest::addColumn<bool>("resultMode");
    QTest::addColumn<QStringList>("order");  // from Groesse on, round to Groesse again

    QStringList grid;
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        grid << "TM" + QString::number(number) << "AM" + QString::number(number);
    }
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

    const TForm1& form = program_->Form1;
    if (resultMode) {
        BoxRecorder boxes(form);
        trigger(form, "Berechnen1");
    }
    child(form, order.first())->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

void ComponentTest::focusSelectsTextExceptByMouse() {
    const TForm1& form = program_->Form1;
    // At start: the focus in Groesse, its blank selected so that the first key replaces it.
    QCOMPARE(QApplication::focusWidget(), field(form, "Groesse"));
    QCOMPARE(field(form, "Groesse")->selectedText(), QString(" "));
    QTest::keyClicks(field(form, "Groesse"), "1000");
    QCOMPARE(field(form, "Groesse")->text(), QString("1000"));

    field(form, "Verlustname")->setText("12");
    QTest::keyClick(field(form, "Groesse"), Qt::Key_Tab);
    QCOMPARE(field(form, "Verlustname")->selectedText(), QString("12"));
    QTest::keyClick(field(form, "Verlustname"), Qt::Key_Backtab);
    QCOMPARE(field(form, "Groesse")->selectedText(), QString("1000"));

    // A click places the caret and selects nothing.
    QLineEdit* size = field(form, "TM1");
    size->setText("250");
    QTest::mouseClick(size, Qt::LeftButton, {}, QPoint(size->width() - 4, size->height() / 2));
    QCOMPARE(QApplication::focusWidget(), size);
    QVERIFY(!size->hasSelectedText());
}

SPALTWERK_APP_TEST_MAIN(ComponentTest)
#include "component_test.moc"
