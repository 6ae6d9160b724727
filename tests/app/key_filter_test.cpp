// The key filter of the numeric fields: typed keys in, the field's text out. Keys are sent as
// X11 delivers them, Ctrl+letter with its control character.

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

namespace {

// Feeds hand-built key events to the entry fields and compares the text that results. A stroke
// holds the key, the modifiers and the text that a real key event would carry; typed(), ctrl() and
// the constants build lists of them for the table. For each row, typing() sets the clipboard,
// prepares the field with focused() and sends the strokes in order. The other tests cover ways in
// which text arrives without ordinary typing: the context menu, a long paste and an input method.
struct Stroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
using Strokes = QList<Stroke>;

// Printable characters, each with the key that types it.
Strokes typed(const QString& characters) {
    Strokes strokes;
    for (QChar c : characters) {
        // The key code is the same for "E" and "e" and no Shift is added, so the text alone
        // carries the case.
        strokes.append({QKeySequence(QString(c))[0].key(), Qt::NoModifier, QString(c)});
    }
    return strokes;
}

// Ctrl with a letter, which X11 delivers with the control character of that letter.
Stroke ctrl(char letter) {
    // Expects a capital from A to Z. For 'V' the offset is 21: the key is Key_A + 21, which is
    // Key_V, and the text is the character with code 22.
    return {Qt::Key_A + (letter - 'A'), Qt::ControlModifier, QString(QChar(letter - 'A' + 1))};
}

const Stroke kEnter{Qt::Key_Return, Qt::NoModifier, "\r"};
const Stroke kKeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, "\r"};
const Stroke kBackspace{Qt::Key_Backspace, Qt::NoModifier, "\b"};
const Stroke kDelete{Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f))};
// The caret keys and Shift+Insert carry no text, unlike Enter, Backspace, Delete and Escape, which
// arrive with a control character.
const Stroke kHome{Qt::Key_Home, Qt::NoModifier, ""};
const Stroke kEnd{Qt::Key_End, Qt::NoModifier, ""};
const Stroke kLeft{Qt::Key_Left, Qt::NoModifier, ""};
const Stroke kShiftInsert{Qt::Key_Insert, Qt::ShiftModifier, ""};
const Stroke kEscape{Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b))};

void send(QWidget* widget, const Stroke& stroke) {
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
    QApplication::sendEvent(widget, &release);
}

Strokes operator+(Strokes strokes, const Stroke& stroke) {
    strokes.append(stroke);
    return strokes;
}

}  // namespace

// Lets addColumn and QFETCH carry the list type; the macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Strokes)

class KeyFilterTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void typing_data();
    void typing();
    void filteredFields_data();
    void filteredFields();
    void ctrlCCopiesNothing();
    void contextMenuPastes();
    void longPasteArrivesWhole();
    void inputMethodCharacters();

  private:
    // setText() clears any selection and puts the caret at the end, so later strokes append. Rows
    // such as "1" with "4x-" pasted, giving "14x-", count on setFocus() not selecting the text
    // when selectAll is false.
    QLineEdit* focused(const QString& name, const QString& text, bool selectAll) {
        QLineEdit* edit = field(form(), name);
        edit->setText(text);
        edit->setFocus();
        if (selectAll) {
            edit->selectAll();
        }
        return edit;
    }
};

void KeyFilterTest::typing_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selected");  // the start text selected, as after Tab
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<QString>("result");

    const auto row = [](const char* name, const char* fieldName, const QString& start,
                        bool selected, const QString& clipboard, const Strokes& strokes,
                        const QString& result) {
        QTest::newRow(name) << fieldName << start << selected << clipboard << strokes << result;
    };
    row("digits pass, a letter is dropped", "TM1", "", false, "", typed("12a3"), "123");
    row("a full stop passes", "AM4", "", false, "", typed("12.5"), "12.5");
    row("sign, comma, blank, letters dropped", "Groesse", "", false, "", typed("-+, xE7"), "7");
    row("Enter does nothing", "TM19", "12", false, "", Strokes{kEnter, kKeypadEnter}, "12");
    row("Escape is dropped", "AM11", "12", false, "", Strokes{kEscape}, "12");
    row("Backspace erases", "AM19", "123", false, "", Strokes{kBackspace}, "12");
    row("Delete erases", "TM5", "123", false, "", Strokes{kHome, kDelete}, "23");
    // Step by step: Home and 3 give "312", End and 4 give "3124", then Left and 5 put the 5 before
    // the 4, giving "31254".
    row("Home, End and arrows move the caret", "TM9", "12", false, "",
        Strokes{kHome} + typed("3") + kEnd + typed("4") + kLeft + typed("5"), "31254");
    row("X11 Ctrl+V pastes nothing", "TM11", "12", false, "99", Strokes{ctrl('V')}, "12");
    row("X11 Ctrl+X cuts nothing", "TM12", "12", true, "", Strokes{ctrl('X')}, "12");
    row("X11 Ctrl+Z undoes nothing", "AM2", "", false, "", typed("12") + ctrl('Z'), "12");
    // Had Ctrl+A selected the 12, the 3 would have replaced it and left "3".
    row("X11 Ctrl+A selects nothing", "AM3", "12", false, "", Strokes{ctrl('A')} + typed("3"),
        "123");
    // The filter looks at typed keys, not at pasted text, so the x and the minus sign get in.
    row("Shift+Insert pastes anything", "TM2", "1", false, "4x-", Strokes{kShiftInsert}, "14x-");
    row("the blank of Reset stays before digits", "Groesse", " ", false, "", typed("250"), " 250");
    row("a selected blank is replaced", "Groesse", " ", true, "", typed("250"), "250");
    row("Verlustname takes any character", "Verlustname", "", false, "", typed("-5a,"), "-5a,");
    row("Verlustname: Enter does nothing", "Verlustname", "3", false, "", Strokes{kEnter}, "3");
    row("textfeld takes any character", "textfeld", "", false, "", typed("Eiche 3-5"), "Eiche 3-5");
    row("textfeld: X11 Ctrl+V pastes", "textfeld", "", false, "Regal", Strokes{ctrl('V')}, "Regal");
}

void KeyFilterTest::typing() {
    QFETCH(QString, fieldName);
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(QString, clipboard);
    QFETCH(Strokes, strokes);
    QFETCH(QString, result);

    // Set even when the row's clipboard text is empty, since the clipboard outlives a row and old
    // content could be pasted.
    QApplication::clipboard()->setText(clipboard);
    QLineEdit* edit = focused(fieldName, start, selected);
    for (const Stroke& stroke : strokes) {
        send(edit, stroke);
    }
    QCOMPARE(edit->text(), result);
}

void KeyFilterTest::filteredFields_data() {
    QTest::addColumn<bool>("filtered");
    for (const QString& name : entryFieldNames()) {
        const bool filtered = name != "Verlustname" && name != "textfeld";
        QTest::newRow(name.toLatin1()) << filtered;
    }
}

void KeyFilterTest::filteredFields() {
    QFETCH(bool, filtered);
    QLineEdit* edit = focused(QTest::currentDataTag(), "", false);
    for (const Stroke& stroke : typed("7x.")) {
        send(edit, stroke);
    }
    QCOMPARE(edit->text(), QString(filtered ? "7." : "7x."));
}

void KeyFilterTest::ctrlCCopiesNothing() {
    QApplication::clipboard()->setText("before");
    // The whole text is selected, so a copy that worked would replace "before" with "123".
    QLineEdit* edit = focused("TM1", "123", true);
    send(edit, ctrl('C'));
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    QCOMPARE(edit->text(), QString("123"));
}

void KeyFilterTest::contextMenuPastes() {
    QApplication::clipboard()->setText("1x");
    QLineEdit* edit = focused("AM1", "", false);
    // The caller owns the menu that createStandardContextMenu() returns.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // Qt names its items only by their text, translated into the interface language.
    const QString pasteText = QLineEdit::tr("&Paste");
    QAction* paste = nullptr;
    for (QAction* item : menu->actions()) {
        // Qt may append the shortcut to the item's text, so an exact comparison could miss it.
        if (item->text().startsWith(pasteText)) {
            paste = item;
        }
    }
    QVERIFY(paste != nullptr);
    paste->trigger();
    QCOMPARE(edit->text(), QString("1x"));
}

void KeyFilterTest::longPasteArrivesWhole() {
    // More than QLineEdit's default limit of 32767 characters, so a field left at that limit would
    // cut the paste short.
    const QString digits(100000, '9');
    QApplication::clipboard()->setText(digits);
    QLineEdit* edit = focused("TM1", "", false);
    send(edit, kShiftInsert);
    QCOMPARE(edit->text(), digits);
}

void KeyFilterTest::inputMethodCharacters() {
    QLineEdit* edit = focused("TM1", "1", false);
    // Starting from "1", the umlaut is refused, "5" is taken, and "6x" is refused as a whole,
    // giving "15". Filtering a commit character by character would give "156" instead.
    for (const QString& commit : {QString("ä"), QString("5"), QString("6x")}) {
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(edit, &event);
    }
    QCOMPARE(edit->text(), QString("15"));
}

SPALTWERK_APP_TEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
