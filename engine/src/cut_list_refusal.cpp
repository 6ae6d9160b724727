/*
 * Turns the refusal of a cut list into one sentence for the user, in German or, with `english`
 * set, in English. refusalMessage switches on the problem and either builds the sentence itself or
 * hands over to a helper. They find the part, stock or material to name through the optional
 * indices in the refusal. These index the cut list without a range check, so the refusal must
 * belong to the very list passed with it.
 */
#include <spaltwerk/engine/cut_list_check.h>

namespace spaltwerk::engine {

namespace {

// Nothing is escaped: a quotation mark inside the text appears as it is.
std::string quoted(std::string_view text) {
    std::string shown(1, '"');
    shown.append(text);
    shown += '"';
    return shown;
}

// "The loss, trim and remnant length of "KVH 60×160"", or of the job.
std::string settingsWords(const CutList& cutList, const CutListRefusal& refusal, bool english) {
    std::string words = english ? "The loss, trim and remnant length"
                                : "Schnittverlust, Besäumung und Restlänge";
    if (refusal.material) {
        words += (english ? " of " : " von ") + quoted(cutList.materials[*refusal.material].name);
    }
    return words;
}

// " of "KVH 60×160"" where the part's material has a name.
std::string ofMaterial(std::string_view material, bool english) {
    // An unnamed material gives an empty string, so callers can append the result without a
    // condition of their own.
    const std::string_view name = materialName(material);
    return name.empty() ? std::string() : (english ? " of " : " aus ") + quoted(name);
}

// The subject is the part if one is set, else the stock, else the settings. One ending covers
// length, count and price, so the message does not tell which of them was negative.
std::string negativeMessage(const CutList& cutList, const CutListRefusal& refusal, bool english) {
    std::string what = settingsWords(cutList, refusal, english);
    if (refusal.part) {
        what = partLabel(cutList, *refusal.part, english);
    } else if (refusal.stock) {
        what = stockLabel(cutList, *refusal.stock, english);
    }
    return what + (english ? ": no length, count or price may be negative."
                           : ": keine Länge, Anzahl oder kein Preis darf negativ sein.");
}

// The subject is looked for in the order part, stock, material; with none of them set the sentence
// speaks of "A length".
std::string tooLongMessage(const CutList& cutList, const CutListRefusal& refusal, bool english) {
    std::string what = english ? "A length" : "Eine Länge";
    if (refusal.part) {
        what = (english ? "The length of " : "Die Länge von ") +
               partLabel(cutList, *refusal.part, english);
    } else if (refusal.stock) {
        what = (english ? "The length of " : "Die Länge von ") +
               stockLabel(cutList, *refusal.stock, english);
    } else if (refusal.material) {
        // The settings are a plural subject, so the singular ending at the bottom would not fit
        // and this branch returns a sentence of its own. German puts its verb after the number,
        // hence the different endings.
        what = settingsWords(cutList, refusal, english);
        return what + (english ? " may be at most " : " dürfen höchstens ") +
               formatDecimal(kMaxCutListLength) + (english ? "." : " sein.");
    }
    return what + (english ? " is too large: at most " : " ist zu groß: höchstens ") +
           formatDecimal(kMaxCutListLength) + ".";
}

// Two limits share this message. With a stock index, the limit per material applies and that
// stock's material is named; without one, it is the limit for the whole list.
std::string tooManyStockTypesMessage(const CutList& cutList, const CutListRefusal& refusal,
                                     bool english) {
    const std::string material =
        refusal.stock ? ofMaterial(cutList.stock[*refusal.stock].material, english) : "";
    const std::int64_t limit = refusal.stock ? kMaxCutListStockTypes : kMaxCutListStockTypesInAll;
    return (english ? "Too many stock types" : "Zu viele Materiallängen") + material +
           (english ? ": at most " : ": höchstens ") + std::to_string(limit) + ".";
}

std::string fitsNoStockMessage(const CutList& cutList, const CutListRefusal& refusal,
                               bool english) {
    // A missing index falls back to the first part, so the list must hold at least one.
    const std::size_t part = refusal.part.value_or(0);
    const std::string_view material = materialName(cutList.parts[part].material);
    std::string message = partLabel(cutList, part, english);
    if (material.empty()) {
        message += english ? " fits into no stock" : " passt in kein Material";
    } else {
        message += english ? " fits into no stock of " + quoted(material)
                           : " passt in keinen Stab aus " + quoted(material);
    }
    // Here the stock index points to the longest stock, quoted for comparison, not to an entry
    // that was refused. Without it the sentence ends after the material.
    if (refusal.stock) {
        const std::string longest = formatDecimal(cutList.stock[*refusal.stock].size);
        message += english ? "; the longest is " + longest : "; der längste ist " + longest;
    }
    return message + ".";
}

}  // namespace

std::string refusalMessage(const CutList& cutList, const CutListRefusal& refusal, bool english) {
    // Shared by the cases below that put the limit after a colon.
    const std::string limit = english ? "at most " : "höchstens ";
    switch (refusal.problem) {
        case CutListProblem::NoStock:
            return english ? "The cut list names no stock to cut from."
                           : "Die Zuschnittliste nennt kein Material.";
        case CutListProblem::NoParts:
            return english ? "The cut list names no parts to cut."
                           : "Die Zuschnittliste nennt keine Teile.";
        case CutListProblem::Negative:
            return negativeMessage(cutList, refusal, english);
        case CutListProblem::TooManyStockTypes:
            return tooManyStockTypesMessage(cutList, refusal, english);
        case CutListProblem::TooManyPartTypes:
            // The parentheses matter: + binds tighter than ?:, so without them the limit would be
            // appended to the German text only.
            return (english ? "Too many part types: " : "Zu viele Teilarten: ") + limit +
                   std::to_string(kMaxCutListPartTypes) + ".";
        case CutListProblem::TooManyPieces:
            return (english ? "Too many parts: " : "Zu viele Teile: ") + limit +
                   std::to_string(kMaxCutListPieces) + ".";
        case CutListProblem::TooLong:
            return tooLongMessage(cutList, refusal, english);
        case CutListProblem::TooExpensive:
            return (english ? "The price of " : "Der Preis von ") +
                   stockLabel(cutList, refusal.stock.value_or(0), english) +
                   (english ? " is too large: " : " ist zu groß: ") + limit +
                   formatDecimal(kMaxCutListPrice) + ".";
        // The braces keep `name` local; without them the later case labels would jump past its
        // initialisation, which does not compile.
        case CutListProblem::MaterialTwice: {
            const std::string name =
                quoted(materialName(cutList.materials[refusal.material.value_or(0)].name));
            return english ? "The material " + name + " has settings twice."
                           : "Das Material " + name + " hat zweimal Einstellungen.";
        }
        case CutListProblem::EmptyPart:
            return (english ? "The length of " : "Die Länge von ") +
                   partLabel(cutList, refusal.part.value_or(0), english) +
                   (english ? " is 0." : " ist 0.");
        case CutListProblem::NoStockOfMaterial: {
            const std::size_t part = refusal.part.value_or(0);
            const std::string_view material = materialName(cutList.parts[part].material);
            const std::string label = partLabel(cutList, part, english);
            // A part without a material needs stock without one too, so there is no name to quote
            // and the sentence is worded differently.
            if (material.empty()) {
                return english ? label + ": there is no stock without a material."
                               : label + ": es gibt keinen Stab ohne Material.";
            }
            return english ? label + ": there is no stock of " + quoted(material) + "."
                           : label + ": es gibt keinen Stab aus " + quoted(material) + ".";
        }
        case CutListProblem::UnknownStockName: {
            const std::size_t part = refusal.part.value_or(0);
            const PartType& type = cutList.parts[part];
            // stockName counts within the part's own list of stock names, not within
            // cutList.stock. Both indices fall back to 0, so the part must name at least one
            // stock.
            const std::string name = quoted(type.stock[refusal.stockName.value_or(0)]);
            return partLabel(cutList, part, english) +
                   (english ? ": there is no stock " + name : ": es gibt keinen Stab " + name) +
                   ofMaterial(type.material, english) + ".";
        }
        case CutListProblem::PartFitsNoStock:
            return fitsNoStockMessage(cutList, refusal, english);
    }
    // Reached only by a value without a case above. As the switch has no default, a compiler that
    // warns about enum switches can report a problem added without its message.
    return {};
}

}  // namespace spaltwerk::engine
