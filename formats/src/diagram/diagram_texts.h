#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::formats {

// The words of the cutting diagram in one language.
struct DiagramTexts {
    std::string_view cuttingPlan;
    std::string_view wholeSize;
    std::string_view lossPerCut;
    std::string_view cutLoss;  // the legend's entry for the dark areas
    std::string_view oneWhole;
    std::string_view wholes;
    std::string_view whole;  // before a whole's number
    std::string_view to;     // between the first and last number of a run
    std::string_view sameWholes;
    std::string_view sum;
    std::string_view rest;
    std::string_view count;
    std::string_view parts;
};

const DiagramTexts& diagramTexts(bool english);

// "1 Ganzes", "5 Ganze"; "1 whole", "5 wholes".
std::string wholesCount(const DiagramTexts& texts, std::size_t count);

}  // namespace spaltwerk::formats
