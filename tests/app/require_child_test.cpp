// Finding the window's widgets by name: the widget when it is there, else a failure that names
// what was looked for.

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <stdexcept>

#include "app_test_support.h"
#include "require_child.h"

using namespace spaltwerk::app;

class RequireChildTest : public QObject {
    Q_OBJECT

  private slots:
    void findsTheNamedChildOfItsType();
    void failsNamingWhatIsMissing_data();
    void failsNamingWhatIsMissing();
};

// The label sits one level below the window, inside a plain widget, so the search has to reach
// past the window's direct children.
void RequireChildTest::findsTheNamedChildOfItsType() {
    QMainWindow window;
    auto* group = new QWidget(&window);
    auto* label = new QLabel(group);
    label->setObjectName("Groesse1");
    QCOMPARE(requireChild<QLabel>(window, "Groesse1"), label);
    // Asked for as a QObject, the same label is found: matching a base class is enough.
    QCOMPARE(requireChild<QObject>(window, "Groesse1"), label);
}

void RequireChildTest::failsNamingWhatIsMissing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("no child of that name") << "Memo1"
                                           << R"(QMainWindow has no QLineEdit named "Memo1")";
    // The window does hold a Groesse1, but as a QLabel. The failure reads the same as for an
    // unknown name, which is why the message gives the wanted type as well.
    QTest::newRow("a child of that name and another type")
        << "Groesse1"
        << R"(QMainWindow has no QLineEdit named "Groesse1")";
}

void RequireChildTest::failsNamingWhatIsMissing() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QMainWindow window;
    (new QLabel(&window))->setObjectName("Groesse1");
    try {
        requireChild<QLineEdit>(window, name);
        // Reached only if requireChild returns instead of throwing.
        QFAIL("no failure");
    } catch (const std::logic_error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

SPALTWERK_APP_TEST_MAIN(RequireChildTest)
#include "require_child_test.moc"
