// The program's icon in every size on the application and its window, and the name by which
// desktops match the window with its menu entry.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "app_test_support.h"

using namespace spaltwerk::app::test;

class DesktopIntegrationTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void iconSize_data();
    void iconSize();
    void windowShowsTheProgramsIcon();
    void desktopFileNameIsTheMenuEntrys();
};

void DesktopIntegrationTest::iconSize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", size) << size;
    }
}

void DesktopIntegrationTest::iconSize() {
    QFETCH(int, size);
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // Drawn for that size, not scaled from another: its middle is the opaque background.
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // a rounded corner
}

void DesktopIntegrationTest::windowShowsTheProgramsIcon() {
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(form().windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
}

void DesktopIntegrationTest::desktopFileNameIsTheMenuEntrys() {
    const QString desktopFile = QStringLiteral(SPALTWERK_DESKTOP_FILE);
    QCOMPARE(QGuiApplication::desktopFileName() + ".desktop", QFileInfo(desktopFile).fileName());

    QFile entry(desktopFile);
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QVERIFY(lines.contains("Icon=" + QGuiApplication::desktopFileName()));
}

SPALTWERK_APP_TEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"
