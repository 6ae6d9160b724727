#pragma once

#include <QDialog>

class QPushButton;

namespace spaltwerk::app {

// The help dialog: fixed German text on what the program optimises and its limits, in both
// interface languages. Not modal; one object, hidden between showings, which keeps its place.
class THilfeBox : public QDialog {
    Q_OBJECT

  public:
    explicit THilfeBox(QWidget* parent = nullptr);

    void OKButtonClick(QObject* sender);

  private:
    QPushButton* OKButton = nullptr;
};

}  // namespace spaltwerk::app
