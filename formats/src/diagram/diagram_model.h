#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace spaltwerk::formats {

// Fills of the diagram's areas besides the pieces.
inline constexpr std::string_view kLossFill = "#4d4d4d";
inline constexpr std::string_view kTrimFill = "#8c8c8c";
inline constexpr std::string_view kRestFill = "url(#rest-hatch)";
inline constexpr std::string_view kRemnantFill = "url(#remnant-hatch)";
inline constexpr std::string_view kNoPartFill = "#ffffff";

// The fill of the part type at the given place in its job's list: light enough for black
// labels, and neighbours, whose pieces often meet on one bar, differ most.
std::string_view partFill(std::size_t part);

struct LegendEntry {
    std::string_view fill;
    std::string text;
};

// One piece of a whole as drawn, in the plan's units of length.
struct DiagramPiece {
    double size = 0;
    std::string_view fill;
    std::string label;  // on its box, or below the bar where it does not fit there

    bool operator==(const DiagramPiece&) const = default;
};

// One whole as drawn: from the left the trim, the pieces with the losses of the cuts between
// them, and what is left: a remnant (after one more cut) at the right end, or else waste.
struct DiagramWhole {
    std::size_t stock = 0;   // wholes of different stock are never drawn as one
    std::string stockLabel;  // beside the bar, under its numbers; none where empty
    double length = 0;       // the whole's outline
    double trim = 0;
    double lossPerCut = 0;   // drawn between pieces where positive
    std::string lossLabel;   // on a loss wide enough to hold it
    std::vector<DiagramPiece> pieces;
    double remnant = 0;       // 0: the rest of the bar is waste
    std::string restLabel;    // right of the bar
    std::string description;  // the bar's pieces and rest in words, for its title

    bool operator==(const DiagramWhole&) const = default;
};

// Everything the cutting diagram shows, whichever kind of plan it comes from.
struct DiagramModel {
    std::string summary;   // the document's title
    std::string title;     // the heading, cut to its room
    std::string subtitle;  // the figures below it
    std::string_view legendTitle;
    std::vector<LegendEntry> legend;
    std::string wholeWord;        // before a whole's number in a bar's title
    std::string_view to;          // between the first and last number of a run
    std::string_view sameWholes;  // after the count of a run
    std::vector<DiagramWhole> wholes;
    // Headings of groups of wholes (a material's), by the index of the group's first whole: a
    // run of equal wholes never reaches across one.
    std::map<std::size_t, std::string> headings;
};

}  // namespace spaltwerk::formats
