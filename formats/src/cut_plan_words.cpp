/*
 * Supplies the German and English wording of a cutting plan and the phrases composed from it, such
 * as counts, the facts of a cut list and the bound on the cost. Callers fetch one set of words
 * with cutPlanWords and pass it to the phrase functions, which keeps a phrase in one language.
 * Only stockHeading takes the language flag instead, because the engine's stockLabel asks for it.
 */
#include "cut_plan_words.h"

namespace spaltwerk::formats {

const CutPlanWords& cutPlanWords(bool english) {
    // Both sets are static, so the returned reference stays valid after the call and classes such
    // as PlanText can keep it as a member. A new word needs an entry in both sets.
    static const CutPlanWords german = {
        .cutList = "Zuschnittliste",
        .lossPerCut = "Schnittverlust",
        .trim = "Besäumung",
        .remnantLength = "Restlänge",
        .from = "ab",
        .bar = "Stab",
        .bars = "Stäbe",
        .each = "jeder",
        .inAll = "insgesamt",
        .cost = "Kosten",
        .remnant = "Reststück",
        .remnants = "Reststücke",
        .waste = "Abfall",
        .noLeftover = "kein Rest",
        .totals = "Summen",
        .job = "Auftrag",
        .lowerBound = "untere Schranke",
        .provenOptimal = "bewiesen optimal",
        .gap = "Abstand",
        .remnantsAsStock = "Reststücke als Restmaterial:",
        .remnantsHeader = "Länge,Anzahl,Rest",
        .yes = "ja",
    };
    static const CutPlanWords englishOnes = {
        .cutList = "Cut list",
        .lossPerCut = "loss per cut",
        .trim = "trim",
        .remnantLength = "remnant length",
        .from = "from",
        .bar = "bar",
        .bars = "bars",
        .each = "each",
        .inAll = "in all",
        .cost = "cost",
        .remnant = "remnant",
        .remnants = "remnants",
        .waste = "waste",
        .noLeftover = "no leftover",
        .totals = "Totals",
        .job = "Job",
        .lowerBound = "lower bound",
        .provenOptimal = "proven optimal",
        .gap = "gap",
        .remnantsAsStock = "Remnants as offcut stock:",
        .remnantsHeader = "length,count,offcut",
        .yes = "yes",
    };
    return english ? englishOnes : german;
}

std::string barsCount(const CutPlanWords& words, std::int64_t count) {
    // Only a count of exactly 1 takes the singular, so zero reads "0 bars".
    return std::to_string(count) + " " + std::string(count == 1 ? words.bar : words.bars);
}

std::string remnantsCount(const CutPlanWords& words, std::int64_t count) {
    return std::to_string(count) + " " + std::string(count == 1 ? words.remnant : words.remnants);
}

std::string cutListFacts(const engine::CutList& cutList, const CutPlanWords& words) {
    std::string facts = std::string(words.lossPerCut) + " " + decimalText(cutList.lossPerCut) +
                        ", " + std::string(words.trim) + " " + decimalText(cutList.trim);
    if (cutList.remnant) {
        facts.append(", ").append(words.remnantLength).append(" ");
        facts += decimalText(*cutList.remnant);
    }
    return facts;
}

std::string boundText(const CutPlanWords& words, engine::Decimal cost,
                      const CutPlanFigures& figures) {
    std::string text = std::string(words.lowerBound) + " " + decimalText(figures.lowerBound);
    if (figures.proven) {
        return text.append(": ").append(words.provenOptimal);
    }
    // A bound above the cost contradicts itself: it is shown, but no gap is made up for it.
    if (figures.lowerBound <= cost) {
        // The condition keeps the gap from going negative. A cost of 54 with a bound of 52.5 gives
        // 54000 - 52500 = 1500 thousandths, a gap of 1.5.
        text.append(", ").append(words.gap).append(" ");
        text += decimalText({cost.thousandths - figures.lowerBound.thousandths});
    }
    return text;
}

std::string leftoverText(const CutPlanWords& words, const engine::WholeUse& use) {
    // The remnant is tested first, so a bar that has one is described by it alone. What is left
    // after that is either nothing at all or waste.
    if (use.remnant.thousandths > 0) {
        return std::string(words.remnant) + " " + decimalText(use.remnant);
    }
    if (use.leftover.thousandths == 0) {
        return std::string(words.noLeftover);
    }
    return std::string(words.waste) + " " + decimalText(use.waste);
}

std::string stockHeading(const engine::CutList& cutList, std::size_t stock, bool english) {
    std::string heading = engine::stockLabel(cutList, stock, english);
    // A name need not tell the length, so the size follows it in brackets.
    if (!cutList.stock[stock].name.empty()) {
        heading += " (" + decimalText(cutList.stock[stock].size) + ")";
    }
    return heading;
}

std::string capitalised(std::string text) {
    // Only ASCII letters are changed. A text that begins with a multi-byte UTF-8 character stays
    // as it is, since altering its first byte alone would break it.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

}  // namespace spaltwerk::formats
