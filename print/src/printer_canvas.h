#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include <spaltwerk/print/report_canvas.h>
#include "page_scale.h"
#include "print_job.h"

class QPrinter;

namespace spaltwerk::print {

// The canvas over a printer: maps page rows to the printer's dots (PageScale over its printable
// height) and measures texts with the printer's own font metrics. It lays out every page first
// and starts the job only at endDocument(), so that nothing but the printer itself can fail
// while a job is open.
class PrinterCanvas final : public ReportCanvas {
  public:
    // Throws PrintError when the printer reports a page without height.
    explicit PrinterCanvas(QPrinter& printer);

    void beginDocument() override;
    // Prints the pages; throws PrintError when that fails.
    void endDocument() override;
    void newPage() override;

    void setFontName(std::string_view name) override;
    void setFontSize(int points) override;
    void drawText(int column, int row, std::string_view text) override;

    int pageWidth() const override;
    int textWidth(std::string_view text, int points) const override;
    int lineHeight(int points) const override;

  private:
    QFont font(int points) const;

    QPrinter& printer_;
    PageScale scale_;
    QString fontName_;
    int points_ = 0;
    std::vector<PrintedPage> pages_;
};

}  // namespace spaltwerk::print
