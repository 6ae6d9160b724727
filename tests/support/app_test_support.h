#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "Unit4.h"
#include "application.h"
#include "message_box.h"
#include "test1fm.h"

namespace spaltwerk::app::test {

// The program as main() starts it: the main window, then its help dialog.
struct Program {
    Program();

    TForm1 Form1;
    THilfeBox* HilfeBox = nullptr;
};

// Records every message and error box instead of showing it, for as long as it lives.
class BoxRecorder {
  public:
    struct Box {
        BoxKind kind;
        QString text;
        QString memoAtBox;  // what the output area held when the box came up
    };

    explicit BoxRecorder(const TForm1& form);
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    const std::vector<Box>& boxes() const { return boxes_; }

  private:
    std::vector<Box> boxes_;
    BoxPresenter previous_;
};

template <typename T = QWidget>
T* child(const QObject& parent, const QString& name) {
    return parent.findChild<T*>(name);
}

QLineEdit* field(const TForm1& form, const QString& name);

// Sets the texts of fields as a user would leave them; name-text pairs.
void fill(const TForm1& form, const std::vector<std::pair<QString, QString>>& texts);

// Types into fields as a user does: each field entered by Tab, which selects its text so that
// the first key replaces it, then the text key by key through the key filter; name-text pairs.
void type(const TForm1& form, const std::vector<std::pair<QString, QString>>& texts);

// The job whose plan is one whole of 500, 300 and 200.
void fillOneWholeJob(const TForm1& form);

void click(const TForm1& form, const QString& buttonName);
void trigger(const TForm1& form, const QString& menuItemName);
// Chooses a menu item as a user does: opens its menu in the menu bar and clicks the item (a
// disabled item does nothing, and the menu is closed again). False when the menu did not open.
[[nodiscard]] bool choose(const TForm1& form, const QString& menuItemName);

QStringList memoLines(const TForm1& form);

// The 39 entry fields in the order TM1..TM9, TM11..TM19, AM1..AM9, AM11..AM19, Groesse,
// Verlustname, textfeld.
QStringList entryFieldNames();

// "input" or "result" when the window shows that mode in every respect (the two buttons, the
// 39 entry fields, the print item), "mixed" otherwise.
QString modeOf(const TForm1& form);

// Shows the window and waits until it is active; false when it does not become active.
bool showActive(QWidget& window);

// What an element shows: the title of a menu or group box, the text of a menu item, label,
// button or field, or the output area's text.
QString captionOf(const QObject* element);

// A fresh program for every test function, its main window shown and active; the message and
// error boxes are recorded, so that no modal box waits for a click.
class WindowTestCase : public QObject {
    Q_OBJECT

  protected:
    TForm1& form() { return program_->Form1; }
    THilfeBox* hilfeBox() { return program_->HilfeBox; }
    const std::vector<BoxRecorder::Box>& boxes() const { return boxes_->boxes(); }
    // From here on the real boxes come up, to be answered by the test.
    void showRealBoxes() { boxes_.reset(); }

  private slots:
    void init();
    void cleanup();

  private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<BoxRecorder> boxes_;
};

}  // namespace spaltwerk::app::test

// Runs a Qt Test class with the program's own application object.
#define SPALTWERK_APP_TEST_MAIN(TestClass)                   \
    int main(int argc, char* argv[]) {                       \
        spaltwerk::app::Application application(argc, argv); \
        TestClass testObject;                                \
        return QTest::qExec(&testObject, argc, argv);        \
    }
