/*
 * Turns a calculated plan and its job into a DiagramModel of lengths, fills and finished label
 * texts. windowDiagram composes the title, subtitle and summary, then the legend, and appends one
 * drawn whole for each planned whole, in plan order. Legend entries and pieces both take their
 * fill from partFill with the part's index in job.parts, which is what makes a swatch match its
 * pieces.
 */
#include "diagram/window_diagram.h"

#include <algorithm>

#include <spaltwerk/engine/job_fields.h>

#include "diagram/text_measure.h"
#include "diagram/xml_writer.h"

namespace spaltwerk::formats {

namespace {

// The fill of a piece's part field (engine::PlannedPiece::field): by the field's place among the
// job's part fields; white for a piece of no field.
std::string_view fieldFill(const JobOutput& job, int field) {
    for (std::size_t i = 0; i < job.parts.size(); ++i) {
        if (job.parts[i].number == field) {
            return partFill(i);
        }
    }
    return kNoPartFill;
}

// The part fields in field order, then what the dark and the hatched areas mean.
std::vector<LegendEntry> legendOf(const JobOutput& job, const DiagramTexts& texts) {
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < job.parts.size(); ++i) {
        const PartField& part = job.parts[i];
        entries.push_back(
            {partFill(i), engine::sizeFieldName(part.number) + ": " + std::to_string(part.size) +
                              ", " + std::string(texts.count) + " " + std::to_string(part.count)});
    }
    // A loss of zero or less gets no entry, because wholeOf then gives the losses no width and no
    // dark area appears.
    if (job.lossPerCut > 0) {
        entries.push_back(
            {kLossFill, std::string(texts.cutLoss) + " " + std::to_string(job.lossPerCut)});
    }
    entries.push_back({kRestFill, std::string(texts.rest)});
    return entries;
}

// Pieces of 500 with a field and 300 without one read "500 (field name), 300; ", followed by the
// sum and the rest, each after its word from texts.
std::string description(const engine::PlannedWhole& whole, const DiagramTexts& texts) {
    std::string text;
    for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
        const engine::PlannedPiece& piece = whole.pieces[i];
        text += (i == 0 ? "" : ", ") + std::to_string(piece.size);
        if (piece.field != engine::kNoField) {
            text += " (" + engine::sizeFieldName(piece.field) + ")";
        }
    }
    return text + "; " + std::string(texts.sum) + " " + std::to_string(whole.sizes()) + ", " +
           std::string(texts.rest) + " " + std::to_string(whole.rest);
}

DiagramWhole wholeOf(const JobOutput& job, const engine::PlannedWhole& whole,
                     const DiagramTexts& texts) {
    DiagramWhole drawn;
    drawn.length = static_cast<double>(job.wholeSize);
    // A loss of -3 is drawn with width 0, while the label below keeps the job's own number, "-3".
    drawn.lossPerCut = static_cast<double>(std::max(job.lossPerCut, 0));
    drawn.lossLabel = std::to_string(job.lossPerCut);
    for (const engine::PlannedPiece& piece : whole.pieces) {
        drawn.pieces.push_back({static_cast<double>(piece.size), fieldFill(job, piece.field),
                                std::to_string(piece.size)});
    }
    drawn.restLabel = std::string(texts.rest) + " " + std::to_string(whole.rest);
    drawn.description = description(whole, texts);
    return drawn;
}

}  // namespace

DiagramModel windowDiagram(const JobOutput& job, const engine::Plan& plan,
                           const DiagramTexts& texts) {
    DiagramModel model;
    const std::string facts = std::string(texts.wholeSize) + " " + std::to_string(job.wholeSize) +
                              ", " + std::string(texts.lossPerCut) + " " +
                              std::to_string(job.lossPerCut);
    const std::string wholes = wholesCount(texts, plan.wholes.size());
    // A text that is empty or holds nothing but blanks counts as none, so the title gets no
    // dangling colon.
    const bool hasText = job.text.find_first_not_of(' ') != std::string::npos;
    model.summary = std::string(texts.cuttingPlan) + ": " + wholes + ", " + facts;
    model.title = std::string(texts.cuttingPlan);
    if (hasText) {
        // With font size 1 the width is counted in ems, so 2000 admits about 2000 ideographs or
        // 3000 small letters. xmlText comes first so that the text is measured and cut after stray
        // bytes have become whole characters.
        model.summary += ". " + fittedText(xmlText(job.text), 1, 2000);
        model.title += ": " + xmlText(job.text);
    }
    model.subtitle = facts + ", " + wholes;
    model.legendTitle = texts.parts;
    model.legend = legendOf(job, texts);
    model.wholeWord = texts.whole;
    model.to = texts.to;
    model.sameWholes = texts.sameWholes;
    for (const engine::PlannedWhole& whole : plan.wholes) {
        model.wholes.push_back(wholeOf(job, whole, texts));
    }
    return model;
}

}  // namespace spaltwerk::formats
