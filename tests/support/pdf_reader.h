#pragma once

#include <QString>
#include <vector>

namespace spaltwerk::testing {

// A word of a PDF as pdftotext places it, in points from the page's top left corner.
struct PdfWord {
    int page = 0;  // 1 for the first page
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

// The text of a PDF laid out as on the page (pdftotext -layout). Throws std::runtime_error
// when pdftotext is missing or fails.
QString pdfLayoutText(const QString& pdfPath);

// Every word of a PDF with its box (pdftotext -bbox). Throws like pdfLayoutText.
std::vector<PdfWord> pdfWords(const QString& pdfPath);

}  // namespace spaltwerk::testing
