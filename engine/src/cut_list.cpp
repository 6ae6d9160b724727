#include <spaltwerk/engine/cut_list.h>

#include <algorithm>
#include <limits>

#include <spaltwerk/engine/job_fields.h>

namespace spaltwerk::engine {

namespace {

bool isAvailable(const StockType& stock) {
    return !stock.count || *stock.count > 0;
}

// Whether a piece of the part fits into a whole of the stock type alone.
bool fitsAlone(const CutList& cutList, std::size_t stock, const PartType& part) {
    const WholeRule rule = wholeRuleOf(cutList, stock);
    return rule.fits(rule.pieceLength(part.size.thousandths), 1);
}

std::optional<CutListRefusal> firstTooLong(const CutList& cutList) {
    if (cutList.lossPerCut > kMaxCutListLength || cutList.trim > kMaxCutListLength ||
        (cutList.remnant && *cutList.remnant > kMaxCutListLength)) {
        return CutListRefusal{CutListProblem::TooLong, {}, {}};
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (cutList.stock[s].size > kMaxCutListLength) {
            return CutListRefusal{CutListProblem::TooLong, {}, s};
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (cutList.parts[p].size > kMaxCutListLength) {
            return CutListRefusal{CutListProblem::TooLong, p, {}};
        }
    }
    return std::nullopt;
}

std::optional<CutListRefusal> firstNegative(const CutList& cutList) {
    const Decimal zero;
    if (cutList.lossPerCut < zero || cutList.trim < zero ||
        (cutList.remnant && *cutList.remnant < zero)) {
        return CutListRefusal{CutListProblem::Negative, {}, {}};
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        const StockType& stock = cutList.stock[s];
        if (stock.size < zero || (stock.count && *stock.count < 0) ||
            (stock.price && *stock.price < zero)) {
            return CutListRefusal{CutListProblem::Negative, {}, s};
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (cutList.parts[p].size < zero || cutList.parts[p].count < 0) {
            return CutListRefusal{CutListProblem::Negative, p, {}};
        }
    }
    return std::nullopt;
}

std::string numbered(std::string_view word, std::size_t index, Decimal size) {
    return std::string(word) + " " + std::to_string(index + 1) + " (" + formatDecimal(size) + ")";
}

}  // namespace

Decimal costOf(const StockType& stock) {
    if (stock.price) {
        return *stock.price;
    }
    return stock.offcut ? Decimal{} : stock.size;
}

WholeRule wholeRuleOf(const CutList& cutList, std::size_t stock) {
    return {cutList.stock[stock].size.thousandths, cutList.lossPerCut.thousandths,
            cutList.trim.thousandths, std::numeric_limits<std::int64_t>::max()};
}

CutList cutListOf(const Job& typedJob, std::string text) {
    CutList cutList;
    cutList.stock.push_back({Decimal::whole(typedJob.wholeSize), {}, {}, {}, false});
    for (const int k : kGridNumbers) {
        if (typedJob.sizes[k] != 0 || typedJob.counts[k] != 0) {
            cutList.parts.push_back({Decimal::whole(typedJob.sizes[k]), typedJob.counts[k], {}});
        }
    }
    cutList.lossPerCut = Decimal::whole(typedJob.lossPerCut);
    cutList.text = std::move(text);
    return cutList;
}

std::optional<CutListRefusal> checkCutList(const CutList& cutList) {
    if (cutList.stock.empty()) {
        return CutListRefusal{CutListProblem::NoStock, {}, {}};
    }
    if (std::optional<CutListRefusal> negative = firstNegative(cutList)) {
        return negative;
    }
    std::int64_t pieces = 0;
    for (const PartType& part : cutList.parts) {
        // Saturated: any count beyond the limit is refused below.
        pieces = std::min(pieces + std::min(part.count, kMaxCutListPieces + 1), kMaxCutListPieces + 1);
    }
    if (pieces == 0) {
        return CutListRefusal{CutListProblem::NoParts, {}, {}};
    }
    if (static_cast<std::int64_t>(cutList.stock.size()) > kMaxCutListStockTypes) {
        return CutListRefusal{CutListProblem::TooManyStockTypes, {}, {}};
    }
    if (static_cast<std::int64_t>(cutList.parts.size()) > kMaxCutListPartTypes) {
        return CutListRefusal{CutListProblem::TooManyPartTypes, {}, {}};
    }
    if (pieces > kMaxCutListPieces) {
        return CutListRefusal{CutListProblem::TooManyPieces, {}, {}};
    }
    if (std::optional<CutListRefusal> tooLong = firstTooLong(cutList)) {
        return tooLong;
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (cutList.stock[s].price && *cutList.stock[s].price > kMaxCutListPrice) {
            return CutListRefusal{CutListProblem::TooExpensive, {}, s};
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        const PartType& part = cutList.parts[p];
        if (part.count == 0) {
            continue;
        }
        if (part.size.thousandths == 0) {
            return CutListRefusal{CutListProblem::EmptyPart, p, {}};
        }
        bool fits = false;
        for (std::size_t s = 0; s < cutList.stock.size() && !fits; ++s) {
            fits = isAvailable(cutList.stock[s]) && fitsAlone(cutList, s, part);
        }
        if (!fits) {
            return CutListRefusal{CutListProblem::PartFitsNoStock, p, {}};
        }
    }
    return std::nullopt;
}

std::string partLabel(const CutList& cutList, std::size_t part, bool english) {
    const PartType& type = cutList.parts[part];
    if (!type.name.empty()) {
        return type.name;
    }
    return numbered(english ? "part" : "Teil", part, type.size);
}

std::string stockLabel(const CutList& cutList, std::size_t stock, bool english) {
    const StockType& type = cutList.stock[stock];
    if (!type.name.empty()) {
        return type.name;
    }
    return numbered(english ? (type.offcut ? "offcut" : "stock") : (type.offcut ? "Rest" : "Stab"),
                    stock, type.size);
}

std::string refusalMessage(const CutList& cutList, const CutListRefusal& refusal, bool english) {
    const std::string limit = english ? "at most " : "höchstens ";
    switch (refusal.problem) {
        case CutListProblem::NoStock:
            return english ? "The cut list names no stock to cut from."
                           : "Die Zuschnittliste nennt kein Material.";
        case CutListProblem::NoParts:
            return english ? "The cut list names no parts to cut."
                           : "Die Zuschnittliste nennt keine Teile.";
        case CutListProblem::Negative: {
            std::string what = english ? "The loss, trim and remnant length"
                                       : "Schnittverlust, Besäumung und Restlänge";
            if (refusal.part) {
                what = partLabel(cutList, *refusal.part, english);
            } else if (refusal.stock) {
                what = stockLabel(cutList, *refusal.stock, english);
            }
            return what + (english ? ": no length, count or price may be negative."
                                   : ": keine Länge, Anzahl oder kein Preis darf negativ sein.");
        }
        case CutListProblem::TooManyStockTypes:
            return (english ? "Too many stock types: " : "Zu viele Materiallängen: ") + limit +
                   std::to_string(kMaxCutListStockTypes) + ".";
        case CutListProblem::TooManyPartTypes:
            return (english ? "Too many part types: " : "Zu viele Teilarten: ") + limit +
                   std::to_string(kMaxCutListPartTypes) + ".";
        case CutListProblem::TooManyPieces:
            return (english ? "Too many parts: " : "Zu viele Teile: ") + limit +
                   std::to_string(kMaxCutListPieces) + ".";
        case CutListProblem::TooLong: {
            std::string what = english ? "A length" : "Eine Länge";
            if (refusal.part) {
                what = (english ? "The length of " : "Die Länge von ") +
                       partLabel(cutList, *refusal.part, english);
            } else if (refusal.stock) {
                what = (english ? "The length of " : "Die Länge von ") +
                       stockLabel(cutList, *refusal.stock, english);
            }
            return what + (english ? " is too large: " : " ist zu groß: ") + limit +
                   formatDecimal(kMaxCutListLength) + ".";
        }
        case CutListProblem::TooExpensive:
            return (english ? "The price of " : "Der Preis von ") +
                   stockLabel(cutList, refusal.stock.value_or(0), english) +
                   (english ? " is too large: " : " ist zu groß: ") + limit +
                   formatDecimal(kMaxCutListPrice) + ".";
        case CutListProblem::EmptyPart:
            return (english ? "The length of " : "Die Länge von ") +
                   partLabel(cutList, refusal.part.value_or(0), english) +
                   (english ? " is 0." : " ist 0.");
        case CutListProblem::PartFitsNoStock:
            return partLabel(cutList, refusal.part.value_or(0), english) +
                   (english ? " fits into no stock." : " passt in kein Material.");
    }
    return {};
}

}  // namespace spaltwerk::engine
