/*
 * Drives the application's real window for the tests and reads back what it shows. Widgets and
 * menu items are found by object name below the main window, so a renamed element breaks these
 * helpers at run time, not at compile time. WindowTestCase puts a new Program and a BoxRecorder
 * around each test function and waits for the window to become active, which the typing helper
 * relies on for its focus changes.
 */
#include "app_test_support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace spaltwerk::app::test {

// Members are initialised in the order of their declaration, so Form1 already exists when its
// address goes to the dialog.
Program::Program() : HilfeBox(new THilfeBox(&Form1)) {
    Form1.setHilfeBox(HilfeBox);
}

BoxRecorder::BoxRecorder(const TForm1& form) {
    // The presenter keeps this recorder's address and a reference to the form, so the form must
    // outlive the recorder.
    previous_ = setBoxPresenter([this, &form](BoxKind kind, const QString& text) {
        boxes_.push_back({kind, text, child<QPlainTextEdit>(form, "Memo1")->toPlainText()});
    });
}

BoxRecorder::~BoxRecorder() {
    // Puts back the presenter found at construction, so nested recorders must end in reverse order
    // of their creation.
    setBoxPresenter(std::move(previous_));
}

QLineEdit* field(const TForm1& form, const QString& name) {
    return child<QLineEdit>(form, name);
}

void fill(const TForm1& form, const std::vector<std::pair<QString, QString>>& texts) {
    for (const auto& [name, text] : texts) {
        field(form, name)->setText(text);
    }
}

void type(const TForm1& form, const std::vector<std::pair<QString, QString>>& texts) {
    for (const auto& [name, text] : texts) {
        QLineEdit* entry = field(form, name);
        entry->setFocus(Qt::TabFocusReason);
        // An empty text sends no key and leaves the field as it was, whereas fill() would clear
        // it.
        QTest::keyClicks(entry, text);
    }
}

void fillOneWholeJob(const TForm1& form) {
    fill(form, {{"Groesse", "1000"},
                {"Verlustname", "0"},
                {"TM1", "500"},
                {"AM1", "1"},
                {"TM2", "300"},
                {"AM2", "1"},
                {"TM3", "200"},
                {"AM3", "1"}});
}

void click(const TForm1& form, const QString& buttonName) {
    QTest::mouseClick(child<QPushButton>(form, buttonName), Qt::LeftButton);
}

void trigger(const TForm1& form, const QString& menuItemName) {
    child<QAction>(form, menuItemName)->trigger();
}

bool choose(const TForm1& form, const QString& menuItemName) {
    auto* item = child<QAction>(form, menuItemName);
    // The menu is taken from the item's parent, so the item must have been created as a child of
    // its QMenu.
    auto* menu = qobject_cast<QMenu*>(item->parent());
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // A click on a disabled item leaves the menu open, as it would for a user, who then
    // presses Escape.
    if (menu->isVisible()) {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    // True says only that the menu opened, not that the item was enabled or did anything.
    return true;
}

QStringList memoLines(const TForm1& form) {
    const QString text = child<QPlainTextEdit>(form, "Memo1")->toPlainText();
    // Splitting an empty string would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QStringList entryFieldNames() {
    QStringList names;
    for (const char* prefix : {"TM", "AM"}) {
        for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
            names << QLatin1String(prefix) + QString::number(number);
        }
    }
    return names << "Groesse"
                 << "Verlustname"
                 << "textfeld";
}

QString modeOf(const TForm1& form) {
    // The Berechnen button decides which mode is expected and everything else must agree with it;
    // a single field out of step gives "mixed". isVisibleTo() also answers while the window itself
    // is not shown.
    const bool input = child(form, "Berechnen")->isVisibleTo(&form);
    bool consistent = child(form, "Change")->isVisibleTo(&form) == !input &&
                      child<QAction>(form, "Drucken1")->isEnabled() == !input;
    for (const QString& name : entryFieldNames()) {
        consistent = consistent && field(form, name)->isEnabled() == input;
    }
    if (!consistent) {
        return "mixed";
    }
    return input ? "input" : "result";
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QString captionOf(const QObject* element) {
    if (auto* menu = qobject_cast<const QMenu*>(element)) {
        return menu->title();
    }
    if (auto* item = qobject_cast<const QAction*>(element)) {
        return item->text();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(element)) {
        return group->title();
    }
    if (auto* label = qobject_cast<const QLabel*>(element)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(element)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(element)) {
        return edit->text();
    }
    // The last cast is not tested, so an element of a type not handled above must be a
    // QPlainTextEdit.
    return qobject_cast<const QPlainTextEdit*>(element)->toPlainText();
}

void WindowTestCase::init() {
    program_ = std::make_unique<Program>();
    boxes_ = std::make_unique<BoxRecorder>(program_->Form1);
    // When this fails, Qt Test skips the test function and goes on to cleanup().
    QVERIFY(showActive(program_->Form1));
}

void WindowTestCase::cleanup() {
    // The recorder goes first because its presenter reads the form. After showRealBoxes() it is
    // already gone, and the reset does nothing.
    boxes_.reset();
    program_.reset();
}

}  // namespace spaltwerk::app::test
