// Qt's own texts (here a field's context menu) follow the interface language: German at start
// and after Deutsch, English after Englisch; where Qt's German translation is missing, Qt stays
// English and nothing fails.

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "app_test_support.h"
#include "qt_translations.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

namespace {

// The items of a field's context menu as Qt writes them, one after the other.
QString contextMenuTexts(QLineEdit* field) {
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    return texts.join(QLatin1Char('|'));
}

bool speaksGerman(const QString& texts) {
    return texts.contains("&Kopieren") && texts.contains("Alles auswählen");
}

bool speaksEnglish(const QString& texts) {
    return texts.contains("&Copy") && texts.contains("Select All");
}

}  // namespace

class QtTranslationsTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void contextMenuFollowsTheLanguage_data();
    void contextMenuFollowsTheLanguage();
    void missingTranslationLeavesQtEnglish();
};

void QtTranslationsTest::contextMenuFollowsTheLanguage_data() {
    QTest::addColumn<QStringList>("menuItems");
    QTest::addColumn<bool>("german");

    QTest::newRow("at start") << QStringList() << true;
    QTest::newRow("Deutsch") << QStringList({"Deutsch1"}) << true;
    QTest::newRow("Englisch") << QStringList({"Englisch1"}) << false;
    QTest::newRow("Englisch, Deutsch") << QStringList({"Englisch1", "Deutsch1"}) << true;
    // Choosing German twice leaves one translator behind, not two, so English comes back.
    QTest::newRow("Deutsch twice, Englisch")
        << QStringList({"Deutsch1", "Deutsch1", "Englisch1"}) << false;
}

void QtTranslationsTest::contextMenuFollowsTheLanguage() {
    if (!QFile::exists(systemQtTranslations() + "/qtbase_de.qm")) {
        QSKIP(
            "Qt's German translation qtbase_de.qm is not installed (Debian: "
            "qt6-translations-l10n)");
    }
    QFETCH(QStringList, menuItems);
    QFETCH(bool, german);

    for (const QString& item : menuItems) {
        trigger(form(), item);
    }
    const QString texts = contextMenuTexts(field(form(), "Groesse"));
    QVERIFY2(german ? speaksGerman(texts) : speaksEnglish(texts), qPrintable(texts));
}

void QtTranslationsTest::missingTranslationLeavesQtEnglish() {
    const QTemporaryDir withoutTranslations;
    QVERIFY(withoutTranslations.isValid());

    QVERIFY(!followInterfaceLanguage(false, withoutTranslations.path()));
    const QString texts = contextMenuTexts(field(form(), "Groesse"));
    QVERIFY2(speaksEnglish(texts), qPrintable(texts));
    // English needs no translation.
    QVERIFY(followInterfaceLanguage(true, withoutTranslations.path()));
}

SPALTWERK_APP_TEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
