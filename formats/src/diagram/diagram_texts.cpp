/*
 * Holds the diagram's words in German and English and hands out one set by a flag, along with a
 * count of wholes worded from it.
 */
#include "diagram/diagram_texts.h"

namespace spaltwerk::formats {

// Both tables are static, so callers may keep the reference and the views in it for as long as the
// program runs.
const DiagramTexts& diagramTexts(bool english) {
    static const DiagramTexts german = {
        .cuttingPlan = "Schnittplan",
        .wholeSize = "Größe des Ganzen",
        .lossPerCut = "Verlust je Teilung",
        .cutLoss = "Schnittverlust",
        .oneWhole = "Ganzes",
        .wholes = "Ganze",
        .whole = "Ganzes",
        .to = "bis",
        .sameWholes = "gleiche",
        .sum = "Summe",
        .rest = "Rest",
        .count = "Anzahl",
        .parts = "Teile",
    };
    static const DiagramTexts englishOnes = {
        .cuttingPlan = "Cutting plan",
        .wholeSize = "Whole size",
        .lossPerCut = "loss per cut",
        .cutLoss = "Cut loss",
        .oneWhole = "whole",
        .wholes = "wholes",
        .whole = "Whole",
        .to = "to",
        .sameWholes = "alike",
        .sum = "sum",
        .rest = "Rest",
        .count = "count",
        .parts = "Parts",
    };
    return english ? englishOnes : german;
}

// Only 1 takes the singular; 0 reads "0 wholes".
std::string wholesCount(const DiagramTexts& texts, std::size_t count) {
    return std::to_string(count) + " " + std::string(count == 1 ? texts.oneWhole : texts.wholes);
}

}  // namespace spaltwerk::formats
