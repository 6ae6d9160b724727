/*
 * Builds the help dialog by hand from a table of fixed lines. The constructor sets font and size,
 * makes a framed panel, turns each table row into a label on it, adds the OK button and centres
 * the result on the screen. Positions are absolute pixels that no layout manages, so a new line or
 * a changed size has to be fitted in by hand. The children belong to their Qt parents, which
 * delete them.
 */
#include "Unit4.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "fonts.h"

namespace spaltwerk::app {

namespace {

struct HelpLine {
    const char* name;
    int left;
    int top;
    const char* text;  // UTF-8, blanks as they stand
};

// Coordinates are relative to the panel, and the left value shows the nesting: 16 for plain lines,
// 32 for a point with a dash, 48 for its detail, 88 for its result.
constexpr HelpLine kHelpLines[] = {
    {"Hilfezeile1", 16, 16,
     "Das Programm spaltwerk teilt das Ganze ähnlich dem Approximationsalgorithmus auf."},
    {"Hilfezeile2", 16, 56,
     "Die Algorithmen im Programm berücksichtigen für den Vorschlag folgendes:"},
    {"Hilfezeile3", 32, 80,
     "-   Verlustoptimierung  (vorrangig) um Materialeffizienz, Transportoptimierung oder eine "
     "Zuschnittoptimierung zu erreichen"},
    {"Hilfezeile4", 48, 96,
     "Optimale Zusammenstellung der einzelnen Teilgrößen um das Ganze zu nutzen. "},
    {"Hilfezeile5", 88, 112,
     "= optimalere Ausnutzung des Materials, bzw. optimalere Ausnutzung bei der Beladung"},
    {"Hilfe7", 32, 136, "-   Rüstoptimierung"},
    {"Hilfe8", 48, 152,
     "Die einzelnen Teilgrößen werden möglichst in einem Ganzen mehrmals vorgeschlagen ,"},
    {"Hilfe9", 48, 168, "um unnötig viele unterschiedliche Teilgrößen zu vermeiden."},
    {"Hilfe10", 88, 184, "= weniger Wechsel in einem Ganzen"},
    {"Hilfe11", 32, 208, "-   Auftragsoptimierung"},
    {"Hilfe12", 48, 224,
     "Einmal angefangene Teilgrößen werden vorrangig vorgeschlagen, um  immer möglichst wenig "
     "Teilgrößen  \"offen\" zu haben"},
    {"Hilfe13", 88, 240, "= schnellerer Durchlauf der einzelnen Teilgrößen (Aufträge)"},
    {"Hilfe14", 88, 256, "= weniger Lagerplatz Bedarf"},
    {"Hilfe15", 16, 288, "Die maximale Anzahl der Teilgrößen ist 1024"},
    {"Hilfe16", 16, 312, "Ein Ganzes kann bis zu 29 mal aufgeteilt werden."},
    {"Hilfe17", 16, 336,
     "Bei komplexen Aufgaben, wird der beste Vorschlag angezeigt, der nach einer internen "
     "Vorgabe (Zeitgranze ca 10.Min.) ermittelt werden konnte."},
    {"Hilfezeile6", 16, 384, "Hinweis: Alle Angaben ohne Gewähr! "},
};

constexpr int kPanelRightMargin = 8;

// A line wider than the panel wraps below itself instead of being cut off: the stand-in face is
// wider than the one the text was laid out for.
void placeHelpLine(const HelpLine& line, QWidget* panel) {
    auto* label = new QLabel(QString::fromUtf8(line.text), panel);
    label->setObjectName(QLatin1String(line.name));
    label->setTextFormat(Qt::PlainText);
    // The panel must already have its geometry, as its width counts here: with 697 and a line at
    // 88, 697 - 88 - 8 leaves 601 pixels.
    const int room = panel->width() - line.left - kPanelRightMargin;
    const int width = std::min(label->sizeHint().width(), room);
    // The argument is worked out while wrapping is still off, so the hint is the width of the text
    // on one line; a line that just fits stays unwrapped.
    label->setWordWrap(width < label->sizeHint().width());
    label->setGeometry(line.left, line.top, width, label->heightForWidth(width));
}

}  // namespace

THilfeBox::THilfeBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("HilfeBox"));
    setWindowTitle(QStringLiteral("Info - Hilfe"));
    // Set before the labels exist, because they inherit this font and are measured in it as they
    // are placed.
    setFont(windowFont());
    setFixedSize(714, 459);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // A raised inner bevel inside a lowered outer one.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(8, 8, 697, 409);
    for (const HelpLine& line : kHelpLines) {
        placeHelpLine(line, panel);
    }

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(319, 428, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(OKButton); });

    // Centred the first time; Qt keeps the place where it was last for every later showing.
    move(screen()->availableGeometry().center() - rect().center());
}

void THilfeBox::OKButtonClick(QObject* /*sender*/) {
    // Closing hides the dialog without deleting it, since WA_DeleteOnClose is not set here, so it
    // can be shown again.
    close();
}

}  // namespace spaltwerk::app
