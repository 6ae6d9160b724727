/*
 * Holds the words of a cut list's plan in both languages and builds the phrases its outputs share:
 * counts, settings, bounds, headings and leftovers. A caller fetches one table and passes it on to
 * the phrase functions, which join its words with numbers and punctuation that are the same in
 * either language. The stock heading alone takes the language instead of the table, because its
 * label comes from the engine.
 */
#include "plan/cut_plan_words.h"

#include <algorithm>

namespace spaltwerk::formats {

// Both tables are static, so the reference stays valid after the call and a caller may keep it. A
// new word has to be set in both: a member left out would be an empty view, and its phrase would
// lose the word without an error. The initialisers have to follow the order of the struct's
// members.
const CutPlanWords& cutPlanWords(bool english) {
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
        .pattern = "Schnittmuster",
        .patterns = "Schnittmuster",
        .noFewerPatterns = "kein Plan dieser Kosten hat weniger als",
        .fewestPatterns = "die wenigsten bei diesen Kosten",
        .remnantsAsStock = "Reststücke als Restmaterial:",
        .remnantsHeader = "Länge,Anzahl,Rest",
        .yes = "ja",
        .material = "Material",
        .withoutMaterial = "Ohne Material",
        .notNeeded = "nicht gebraucht",
        .sawList = "Sägeliste",
        .barNumber = "Stab",
        .barsNumbers = "Stäbe",
        .thisBar = "dieser Stab",
        .mark = "Marke",
        .length = "Länge",
        .cut = "Schnitt",
        .cuts = "Schnitte",
        .cutsEach = "je Stab",
        .cutsInAll = "Schnitte insgesamt",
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
        .pattern = "pattern",
        .patterns = "patterns",
        .noFewerPatterns = "no plan of this cost has fewer than",
        .fewestPatterns = "the fewest at this cost",
        .remnantsAsStock = "Remnants as offcut stock:",
        .remnantsHeader = "length,count,offcut",
        .yes = "yes",
        .material = "material",
        .withoutMaterial = "Without material",
        .notNeeded = "not needed",
        .sawList = "Saw list",
        .barNumber = "Bar",
        .barsNumbers = "Bars",
        .thisBar = "this bar",
        .mark = "mark",
        .length = "length",
        .cut = "cut",
        .cuts = "cuts",
        .cutsEach = "each",
        .cutsInAll = "Cuts in all",
    };
    return english ? englishOnes : german;
}

// Only exactly 1 takes the singular, so none at all reads "0 bars".
std::string barsCount(const CutPlanWords& words, std::int64_t count) {
    return std::to_string(count) + " " + std::string(count == 1 ? words.bar : words.bars);
}

std::string cutsCount(const CutPlanWords& words, std::int64_t count) {
    return std::to_string(count) + " " + std::string(count == 1 ? words.cut : words.cuts);
}

std::string remnantsCount(const CutPlanWords& words, std::int64_t count) {
    return std::to_string(count) + " " + std::string(count == 1 ? words.remnant : words.remnants);
}

std::string cutListFacts(const engine::Material& material, const CutPlanWords& words) {
    std::string facts = std::string(words.lossPerCut) + " " + decimalText(material.lossPerCut) +
                        ", " + std::string(words.trim) + " " + decimalText(material.trim);
    // Tests whether a length is set, not its value, so a set length of 0 would still be written.
    if (material.remnant) {
        facts.append(", ").append(words.remnantLength).append(" ");
        facts += decimalText(*material.remnant);
    }
    return facts;
}

std::string cutListFacts(const engine::CutList& cutList, const CutPlanWords& words) {
    // Fills a Material by position with an empty name, so the values have to stay in the order of
    // its members. The other overload then words the job's settings just like a material's.
    return cutListFacts({{}, cutList.lossPerCut, cutList.trim, cutList.remnant}, words);
}

std::string boundText(const CutPlanWords& words, const engine::CutPlanFigures& figures) {
    std::string text = std::string(words.lowerBound) + " " + decimalText(figures.lowerBound);
    // The flag decides here, not a comparison of the numbers. Without it the gap is cost minus
    // bound: 54.5 over 50 is 54500 - 50000 = 4500 thousandths, or 4.5.
    if (figures.proven) {
        return text.append(": ").append(words.provenOptimal);
    }
    text.append(", ").append(words.gap).append(" ");
    return text + decimalText({figures.cost.thousandths - figures.lowerBound.thousandths});
}

std::string patternsText(const CutPlanWords& words, const engine::CutPlanFigures& figures) {
    std::string text = std::to_string(figures.patterns) + " ";
    text.append(figures.patterns == 1 ? words.pattern : words.patterns);
    // At the bound no plan of this cost can have fewer patterns: 5 with a bound of 5 takes this
    // way, 7 with a bound of 5 the one below.
    if (figures.patterns <= figures.patternsLowerBound) {
        return text.append(", ").append(words.fewestPatterns);
    }
    return text.append("; ").append(words.noFewerPatterns).append(" ") +
           std::to_string(figures.patternsLowerBound);
}

bool hasTextLine(const engine::CutList& cutList) {
    // An empty text and one of nothing but blanks, tabs and line ends both count as none.
    return cutList.text.find_first_not_of(" \t\r\n") != std::string::npos;
}

bool byMaterial(const engine::CheckedCutList& cutList) {
    const std::vector<engine::Material>& materials = cutList.materials();
    // One name is enough; a list without materials gives false.
    return std::any_of(materials.begin(), materials.end(),
                       [](const engine::Material& material) { return !material.name.empty(); });
}

std::string materialTitle(const engine::CheckedCutList& cutList, std::size_t material,
                          const CutPlanWords& words) {
    const std::string& name = cutList.materials()[material].name;
    return name.empty() ? std::string(words.withoutMaterial)
                        : capitalised(std::string(words.material)) + " " + name;
}

std::string materialHeading(const engine::CheckedCutList& cutList, std::size_t material,
                            const CutPlanWords& words) {
    const engine::Material& settings = cutList.materials()[material];
    std::string heading = materialTitle(cutList, material, words);
    const engine::CutList& job = cutList.cutList();
    // A single difference brings up all the settings: where the job has loss 3 and trim 10, a
    // material with loss 1 and the same trim shows "loss per cut 1, trim 10".
    if (settings.lossPerCut != job.lossPerCut || settings.trim != job.trim ||
        settings.remnant != job.remnant) {
        heading += ": " + cutListFacts(settings, words);
    }
    return heading;
}

std::string leftoverText(const CutPlanWords& words, const engine::WholeUse& use) {
    // Asked first, because a whole with a remnant has a leftover too and would otherwise be worded
    // as waste.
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
    if (!cutList.stock[stock].name.empty()) {
        heading += " (" + decimalText(cutList.stock[stock].size) + ")";
    }
    return heading;
}

std::string capitalised(std::string text) {
    // A plain range test that does not depend on the locale. The bytes of a UTF-8 letter such as
    // "ä" lie outside a to z, so a text starting with one stays as it is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

}  // namespace spaltwerk::formats
