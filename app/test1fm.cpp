#include "test1fm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/print/print_on_current_printer.h>
#include "Unit4.h"
#include "error_texts.h"
#include "fonts.h"
#include "form_builder.h"
#include "form_layout.h"
#include "message_box.h"
#include "numeric_key_filter.h"
#include "qt_text.h"
#include "qt_translations.h"
#include "require_child.h"
#include "run_command.h"

namespace spaltwerk::app {

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      planTable_(std::make_unique<engine::PlanTable>()),
      keyFilter_(new NumericKeyFilter(this)) {
    setObjectName(QStringLiteral("Form1"));
    setFont(windowFont());
    createComponents();
    createMenus();
    applyCaptions(CaptionSet::Design);
    followInterfaceLanguage(planTable_->isEnglish());
    // The menu bar lies inside the window, above the client area; its height follows the
    // captions and the font.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(screen()->availableGeometry().center() - rect().center());

    NeustartClick(this);
    // The focus starts in Groesse, its text selected so that the first key typed replaces it.
    auto* wholeSize = requireChild<QLineEdit>(*this, toQString(engine::kWholeSizeField));
    wholeSize->setFocus();
    wholeSize->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::setHilfeBox(THilfeBox* hilfeBox) {
    hilfeBox_ = hilfeBox;
}

void TForm1::createComponents() {
    auto* clientArea = new QWidget(this);
    clientArea->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(clientArea);

    QWidget* previousInTabOrder = nullptr;
    for (const ComponentLayout& layout : form1Components()) {
        QWidget* parent =
            layout.parent.isEmpty() ? clientArea : requireChild<QWidget>(*this, layout.parent);
        QWidget* component = buildComponent(layout, parent);
        if (layout.keyFiltered) {
            component->installEventFilter(keyFilter_);
        }
        if (component->focusPolicy() & Qt::TabFocus) {
            if (previousInTabOrder != nullptr) {
                setTabOrder(previousInTabOrder, component);
            }
            previousInTabOrder = component;
        }
    }

    const auto& names = engine::entryFieldNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        entryFields_[i] = requireChild<QLineEdit>(*this, toQString(names[i]));
    }
    Memo1 = requireChild<QPlainTextEdit>(*this, QStringLiteral("Memo1"));
    Change = requireChild<QPushButton>(*this, QStringLiteral("Change"));
    Berechnen = requireChild<QPushButton>(*this, QStringLiteral("Berechnen"));

    connectCommand(Change, &QPushButton::clicked, &TForm1::ChangeClick);
    connectCommand(Berechnen, &QPushButton::clicked, &TForm1::BerechnenClick);
    connectCommand(requireChild<QPushButton>(*this, QStringLiteral("Neustart")),
                   &QPushButton::clicked, &TForm1::NeustartClick);
    connectCommand(requireChild<QPushButton>(*this, QStringLiteral("Ende")), &QPushButton::clicked,
                   &TForm1::EndeClick);
}

void TForm1::createMenus() {
    struct MenuItem {
        const char* menu;
        const char* item;
        Handler handler;  // none: a separator line
    };
    const MenuItem items[] = {
        {"Datei1", "Drucken1", &TForm1::PrintDialog1Close},
        {"Datei1", "N6", nullptr},
        {"Datei1", "Beenden1", &TForm1::Beenden1Click},
        {"Bearbeiten1", "Aendern1", &TForm1::ChangeClick},
        {"Bearbeiten1", "Berechnen1", &TForm1::BerechnenClick},
        {"Bearbeiten1", "Zuruecksetzen1", &TForm1::NeustartClick},
        {"Sprache1", "Deutsch1", &TForm1::Deutsch1Click},
        {"Sprache1", "Englisch1", &TForm1::Englisch1Click},
        {"Info1", "Hilfe1", &TForm1::Hilfe1Click},
        {"Info1", "N4", nullptr},
    };
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menu = nullptr;
    for (const MenuItem& entry : items) {
        if (menu == nullptr || menu->objectName() != QLatin1String(entry.menu)) {
            menu = menuBar()->addMenu(QString());
            menu->setObjectName(QLatin1String(entry.menu));
            // The help menu ends in a separator line, which Qt would otherwise hide.
            menu->setSeparatorsCollapsible(false);
        }
        QAction* action =
            entry.handler == nullptr ? menu->addSeparator() : menu->addAction(QString());
        action->setObjectName(QLatin1String(entry.item));
        if (entry.handler != nullptr) {
            connectCommand(action, &QAction::triggered, entry.handler);
        }
    }
    Drucken1 = requireChild<QAction>(*this, QStringLiteral("Drucken1"));
}

template <typename Source, typename Signal>
void TForm1::connectCommand(Source* source, Signal signal, Handler handler) {
    connect(source, signal, this, [this, source, handler] {
        runCommand([this, source, handler] { runWordingErrors(handler, source); });
    });
}

void TForm1::runWordingErrors(Handler handler, QObject* sender) {
    try {
        (this->*handler)(sender);
    } catch (const std::exception& error) {
        // The command still ends here and its error reaches the error box, in the window's
        // language, which only the window knows.
        throw CommandError(errorBoxText(error, planTable_->isEnglish()).toStdString());
    }
}

void TForm1::applyCaptions(CaptionSet set) {
    setWindowTitle(mainWindowTitle(set));
    for (const Caption& caption : languageCaptions()) {
        setCaption(requireChild<QObject>(*this, QLatin1String(caption.element)),
                   captionText(caption, set));
    }
    // Screen readers name each entry field after its label and number.
    for (const ComponentLayout& layout : form1Components()) {
        if (layout.label.isEmpty()) {
            continue;
        }
        QString name = requireChild<QLabel>(*this, layout.label)->text();
        if (layout.number != 0) {
            name += QLatin1Char(' ') + QString::number(layout.number);
        }
        requireChild<QWidget>(*this, layout.name)->setAccessibleName(name);
    }
}

void TForm1::setInputMode(bool input) {
    Berechnen->setVisible(input);
    Change->setVisible(!input);
    for (QLineEdit* field : entryFields_) {
        field->setEnabled(input);
    }
    Drucken1->setEnabled(!input);
}

engine::JobFields TForm1::readFields() const {
    engine::JobFields fields;
    const auto& names = engine::entryFieldNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        fields.setText(names[i], entryFields_[i]->text().toStdString());
    }
    return fields;
}

void TForm1::NeustartClick(QObject* /*sender*/) {
    Memo1->clear();
    for (int i = 0; i < engine::kNumericFieldCount; ++i) {
        entryFields_[i]->setText(QStringLiteral(" "));
    }
    setInputMode(true);
}

void TForm1::ChangeClick(QObject* /*sender*/) {
    setInputMode(true);
}

void TForm1::BerechnenClick(QObject* /*sender*/) {
    // A text that is no whole number throws here, before anything on screen has changed.
    const engine::Calculation calculation = engine::calculate(readFields(), *planTable_);
    QStringList lines;
    for (const std::string& line : calculation.lines) {
        lines << QString::fromStdString(line);
    }
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    if (calculation.rejection) {
        showMessage(
            toQString(engine::rejectionMessage(*calculation.rejection, planTable_->isEnglish())));
    }
    setInputMode(false);
    // Berechnen has just hidden itself: the focus goes to the result, where a screen reader
    // reads it, rather than on to Neustart, where a second key press would reset the job.
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm1::PrintDialog1Close(QObject* /*sender*/) {
    // No dialog: the current printer at once. A failure throws, and the error box says what
    // failed.
    print::printOnCurrentPrinter(*planTable_);
}

void TForm1::Deutsch1Click(QObject* /*sender*/) {
    applyCaptions(CaptionSet::German);
    planTable_->setLanguageCode("D");
    followInterfaceLanguage(planTable_->isEnglish());
}

void TForm1::Englisch1Click(QObject* /*sender*/) {
    applyCaptions(CaptionSet::English);
    planTable_->setLanguageCode("E");
    followInterfaceLanguage(planTable_->isEnglish());
}

void TForm1::Hilfe1Click(QObject* /*sender*/) {
    hilfeBox_->show();
    hilfeBox_->raise();
    hilfeBox_->activateWindow();
}

void TForm1::EndeClick(QObject* /*sender*/) {
    close();
}

void TForm1::Beenden1Click(QObject* /*sender*/) {
    close();
}

}  // namespace spaltwerk::app
