#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/plan_table.h>
#include "captions.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace spaltwerk::app {

class NumericKeyFilter;
class THilfeBox;

// The main window: the job's fields, the output area, the buttons and the menu. Its handlers
// are the program's commands; each takes the sender and returns nothing.
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // Builds every component and runs NeustartClick, as the window's creation does.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The help dialog that Hilfe1Click shows; it is created after this window.
    void setHilfeBox(THilfeBox* hilfeBox);

    // The program's one store that outlives a command: the last plan and the language code.
    const engine::PlanTable& planTable() const { return *planTable_; }

    void NeustartClick(QObject* sender);
    void ChangeClick(QObject* sender);
    void BerechnenClick(QObject* sender);
    void PrintDialog1Close(QObject* sender);
    void Deutsch1Click(QObject* sender);
    void Englisch1Click(QObject* sender);
    void Hilfe1Click(QObject* sender);
    void EndeClick(QObject* sender);
    void Beenden1Click(QObject* sender);

  private:
    using Handler = void (TForm1::*)(QObject* sender);

    void createComponents();
    void createMenus();
    template <typename Source, typename Signal>
    void connectCommand(Source* source, Signal signal, Handler handler);
    // Runs a command; an error that escapes it goes on as a CommandError worded in the
    // window's language.
    void runWordingErrors(Handler handler, QObject* sender);

    void applyCaptions(CaptionSet set);
    void setInputMode(bool input);
    engine::JobFields readFields() const;

    std::unique_ptr<engine::PlanTable> planTable_;
    NumericKeyFilter* keyFilter_ = nullptr;
    THilfeBox* hilfeBox_ = nullptr;

    // In the order of engine::entryFieldNames(): the 38 numeric fields, then textfeld.
    std::array<QLineEdit*, engine::kEntryFieldCount> entryFields_{};
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Change = nullptr;
    QPushButton* Berechnen = nullptr;
    QAction* Drucken1 = nullptr;
};

}  // namespace spaltwerk::app
