/*
 * Builds the fixed printout texts for German and English and hands out one of the two sets by
 * reference.
 */
#include "report_texts.h"

#include <spaltwerk/version.h>

namespace spaltwerk::print {

namespace {

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

ReportTexts germanTexts() {
    // The fixed parts of the header make 9 + 21 + 18 + 22 + 4 = 74 characters, so a length of 86
    // needs a version caption of 12.
    return {
        .header = "SPALTWERK" + blanks(21) + "Zerlege jede Latte" + blanks(22) +
                  std::string(kVersionCaption) + blanks(4),
        .wholeSizeLabel = "Größe des Ganzen ",
        .lossLabel = "      Verlust je Teilung: ",
        .sizeHead = "Teilgröße",
        .countHead = "Anzahl",
        .closingNote = "   Alle Angaben ohne Gewähr!",
    };
}

// Here 9 + 6 + 50 + 5 + 4 is 74 again, so the date starts at the same character in both languages.
ReportTexts englishTexts() {
    return {
        .header = "SPALTWERK" + blanks(6) + "Calculation from subset to utilization of capacity" +
                  blanks(5) + std::string(kVersionCaption) + blanks(4),
        .wholeSizeLabel = "The whole extent ",
        .lossLabel = "      Encore per subset  ",
        .sizeHead = "Subset   ",
        .countHead = "Count",
        .closingNote = "   All statements without guaranty!",
    };
}

}  // namespace

const ReportTexts& reportTexts(bool english) {
    // Both sets are built on the first call and live until the program ends, so a caller may keep
    // the reference.
    static const ReportTexts german = germanTexts();
    static const ReportTexts englishOnes = englishTexts();
    return english ? englishOnes : german;
}

}  // namespace spaltwerk::print
