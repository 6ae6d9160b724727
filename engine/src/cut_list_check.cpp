/*
 * Checks a cut list and resolves it into materials, a material index for each stock and part type,
 * and a table of which part may be cut from which stock. The first refusal met is returned, so the
 * order of the checks decides what is reported when a list has several problems. Materials are
 * collected from the stock types, then from the part types, and only then take their settings,
 * since settings reach only materials already collected. The fit test comes last because it needs
 * both the finished materials and the table.
 */
#include <spaltwerk/engine/cut_list_check.h>

#include <algorithm>
#include <limits>
#include <map>

namespace spaltwerk::engine {

namespace {

// A stock type without a count is available without limit here; one with count 0 stays in the list
// but can take no part.
bool isAvailable(const StockType& stock) {
    return !stock.count || *stock.count > 0;
}

// An absent value passes, and so does one equal to the limit.
bool anyAbove(const std::optional<Decimal>& value, Decimal limit) {
    return value && *value > limit;
}

bool anyBelowZero(const std::optional<Decimal>& value) {
    return value && *value < Decimal{};
}

// Goes from the job's own values to materials, stock types and part types. The refusal carries the
// index of the first culprit in the field for its kind, and no index when a value of the whole job
// is negative.
std::optional<CutListRefusal> firstNegative(const CutList& cutList) {
    const Decimal zero;
    if (cutList.lossPerCut < zero || cutList.trim < zero || anyBelowZero(cutList.remnant)) {
        return CutListRefusal{CutListProblem::Negative, {}, {}, {}, {}};
    }
    for (std::size_t m = 0; m < cutList.materials.size(); ++m) {
        const MaterialSettings& settings = cutList.materials[m];
        if (anyBelowZero(settings.lossPerCut) || anyBelowZero(settings.trim) ||
            anyBelowZero(settings.remnant)) {
            return CutListRefusal{CutListProblem::Negative, {}, {}, m, {}};
        }
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        const StockType& stock = cutList.stock[s];
        if (stock.size < zero || (stock.count && *stock.count < 0) || anyBelowZero(stock.price)) {
            return CutListRefusal{CutListProblem::Negative, {}, s, {}, {}};
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (cutList.parts[p].size < zero || cutList.parts[p].count < 0) {
            return CutListRefusal{CutListProblem::Negative, p, {}, {}, {}};
        }
    }
    return std::nullopt;
}

// Runs after firstNegative, so the lengths that pass here lie between 0 and the limit. The limit
// itself is allowed.
std::optional<CutListRefusal> firstTooLong(const CutList& cutList) {
    if (cutList.lossPerCut > kMaxCutListLength || cutList.trim > kMaxCutListLength ||
        anyAbove(cutList.remnant, kMaxCutListLength)) {
        return CutListRefusal{CutListProblem::TooLong, {}, {}, {}, {}};
    }
    for (std::size_t m = 0; m < cutList.materials.size(); ++m) {
        const MaterialSettings& settings = cutList.materials[m];
        if (anyAbove(settings.lossPerCut, kMaxCutListLength) ||
            anyAbove(settings.trim, kMaxCutListLength) ||
            anyAbove(settings.remnant, kMaxCutListLength)) {
            return CutListRefusal{CutListProblem::TooLong, {}, {}, m, {}};
        }
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (cutList.stock[s].size > kMaxCutListLength) {
            return CutListRefusal{CutListProblem::TooLong, {}, s, {}, {}};
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (cutList.parts[p].size > kMaxCutListLength) {
            return CutListRefusal{CutListProblem::TooLong, p, {}, {}, {}};
        }
    }
    return std::nullopt;
}

// The materials in the order the stock types name them, then the part types; each with the
// job's loss, trim and remnant length until its settings say otherwise.
class MaterialIndex {
  public:
    explicit MaterialIndex(const CutList& cutList) : cutList_(cutList) {}

    std::size_t of(std::string_view name) {
        const std::string trimmed(materialName(name));
        // A new name gets the current number of materials as its index, which is where the
        // push_back below puts it. This keeps index_ and materials_ in step; a known name changes
        // neither.
        const auto [found, added] = index_.try_emplace(trimmed, materials_.size());
        if (added) {
            materials_.push_back(
                {trimmed, cutList_.lossPerCut, cutList_.trim, cutList_.remnant});
        }
        return found->second;
    }

    std::optional<std::size_t> find(std::string_view name) const {
        const auto found = index_.find(std::string(materialName(name)));
        return found == index_.end() ? std::nullopt : std::optional(found->second);
    }

    // Applies the settings; returns the first that names a material a second time.
    std::optional<std::size_t> applySettings() {
        std::vector<bool> set(materials_.size(), false);
        std::map<std::string, bool, std::less<>> named;
        for (std::size_t m = 0; m < cutList_.materials.size(); ++m) {
            const MaterialSettings& settings = cutList_.materials[m];
            // Tested before the lookup, so a second entry is refused even for a material the job
            // does not use. Names are compared trimmed: "steel" and " steel " are the same one.
            if (!named.try_emplace(std::string(materialName(settings.name)), true).second) {
                return m;
            }
            const std::optional<std::size_t> material = find(settings.name);
            if (!material) {
                continue;  // a material the job does not use
            }
            Material& applied = materials_[*material];
            // Only an absent setting keeps the job's value. With a job loss of 3, a setting of 0
            // makes the loss 0.
            applied.lossPerCut = settings.lossPerCut.value_or(applied.lossPerCut);
            applied.trim = settings.trim.value_or(applied.trim);
            // The remnant length may be absent in the job too, so it is assigned only when set;
            // otherwise the material keeps the job's value or its absence.
            if (settings.remnant) {
                applied.remnant = settings.remnant;
            }
        }
        return std::nullopt;
    }

    // Moves the materials out while index_ keeps its entries, so this must be the last call on the
    // object.
    std::vector<Material> take() { return std::move(materials_); }

  private:
    const CutList& cutList_;
    std::map<std::string, std::size_t, std::less<>> index_;
    std::vector<Material> materials_;
};

std::optional<CutListRefusal> tooManyStockTypes(const CutList& cutList,
                                                const std::vector<std::size_t>& stockMaterial) {
    // The limit over all materials is tested first and names no stock type. The limit per material
    // names the first stock type, in list order, that goes beyond it.
    if (static_cast<std::int64_t>(cutList.stock.size()) > kMaxCutListStockTypesInAll) {
        return CutListRefusal{CutListProblem::TooManyStockTypes, {}, {}, {}, {}};
    }
    std::map<std::size_t, std::int64_t> perMaterial;
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (++perMaterial[stockMaterial[s]] > kMaxCutListStockTypes) {
            return CutListRefusal{CutListProblem::TooManyStockTypes, {}, s, {}, {}};
        }
    }
    return std::nullopt;
}

// The stock types each name stands for, by material.
using StockByName = std::map<std::pair<std::size_t, std::string>, std::vector<std::size_t>>;

// Stock types of one material may share a name, and a part that asks for the name may then be cut
// from each of them. The same name in another material is a different key.
StockByName stockByName(const CutList& cutList, const std::vector<std::size_t>& stockMaterial) {
    StockByName byName;
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        byName[{stockMaterial[s], std::string(materialName(cutList.stock[s].name))}].push_back(s);
    }
    return byName;
}

}  // namespace

// Lengths are counted in whole thousandths, so 12.5 enters the rule as 12500 and no rounding
// arises. The largest 64-bit number as piece limit lifts the window's limit of 29.
WholeRule CheckedCutList::wholeRule(std::size_t stock) const {
    const Material& material = materials_[stockMaterial_[stock]];
    return {cutList_.stock[stock].size.thousandths, material.lossPerCut.thousandths,
            material.trim.thousandths, std::numeric_limits<std::int64_t>::max()};
}

CutListCheck checkCutList(CutList cutList) {
    if (cutList.stock.empty()) {
        return CutListRefusal{CutListProblem::NoStock, {}, {}, {}, {}};
    }
    // Must come before the pieces are counted: a negative count could cancel a positive one and
    // make the sum look like 0.
    if (std::optional<CutListRefusal> negative = firstNegative(cutList)) {
        return *negative;
    }
    std::int64_t pieces = 0;
    for (const PartType& part : cutList.parts) {
        // Saturated: any count beyond the limit is refused below.
        pieces = std::min(pieces + std::min(part.count, kMaxCutListPieces + 1), kMaxCutListPieces + 1);
    }
    if (pieces == 0) {
        return CutListRefusal{CutListProblem::NoParts, {}, {}, {}, {}};
    }

    CheckedCutList checked;
    // From here on only `list` may be read, as the parameter has been moved from. MaterialIndex
    // holds a reference to the list, so it is built on the one in its final place.
    checked.cutList_ = std::move(cutList);
    const CutList& list = checked.cutList_;
    MaterialIndex materials(list);
    for (const StockType& stock : list.stock) {
        checked.stockMaterial_.push_back(materials.of(stock.material));
    }
    if (std::optional<CutListRefusal> tooMany = tooManyStockTypes(list, checked.stockMaterial_)) {
        return *tooMany;
    }
    if (static_cast<std::int64_t>(list.parts.size()) > kMaxCutListPartTypes) {
        return CutListRefusal{CutListProblem::TooManyPartTypes, {}, {}, {}, {}};
    }
    // The sum is known earlier but judged only here, so a list with too many types as well as too
    // many pieces is refused for its types.
    if (pieces > kMaxCutListPieces) {
        return CutListRefusal{CutListProblem::TooManyPieces, {}, {}, {}, {}};
    }
    if (std::optional<CutListRefusal> tooLong = firstTooLong(list)) {
        return *tooLong;
    }
    for (std::size_t s = 0; s < list.stock.size(); ++s) {
        if (anyAbove(list.stock[s].price, kMaxCutListPrice)) {
            return CutListRefusal{CutListProblem::TooExpensive, {}, s, {}, {}};
        }
    }
    // Follows the stock types, so a material that only parts name still gets an index, and its
    // settings apply; hasStock stays false for it.
    for (const PartType& part : list.parts) {
        checked.partMaterial_.push_back(materials.of(part.material));
    }
    if (const std::optional<std::size_t> twice = materials.applySettings()) {
        return CutListRefusal{CutListProblem::MaterialTwice, {}, {}, *twice, {}};
    }
    checked.materials_ = materials.take();
    std::vector<bool> hasStock(checked.materials_.size(), false);
    for (const std::size_t material : checked.stockMaterial_) {
        hasStock[material] = true;
    }

    const std::size_t stockTypes = list.stock.size();
    const StockByName byName = stockByName(list, checked.stockMaterial_);
    // One row for each part type, one column for each stock type: with 3 stock types, part 2 and
    // stock 1 meet at 2 * 3 + 1 = 7.
    checked.allowed_.assign(list.parts.size() * stockTypes, false);
    for (std::size_t p = 0; p < list.parts.size(); ++p) {
        const PartType& part = list.parts[p];
        const std::size_t material = checked.partMaterial_[p];
        const auto allow = [&](std::size_t s) { checked.allowed_[p * stockTypes + s] = true; };
        std::optional<std::size_t> unknownName;
        // A part that names no stock may be cut from each stock type of its material, including
        // those with count 0; availability is tested separately below.
        if (part.stock.empty()) {
            for (std::size_t s = 0; s < stockTypes; ++s) {
                if (checked.stockMaterial_[s] == material) {
                    allow(s);
                }
            }
        }
        for (std::size_t k = 0; k < part.stock.size(); ++k) {
            const auto named = byName.find({material, std::string(materialName(part.stock[k]))});
            if (named == byName.end()) {
                // Only the first unknown name is remembered. It is judged after the count, so a
                // part with count 0 is not refused for it, and the known names still fill the
                // table.
                unknownName = unknownName.value_or(k);
                continue;
            }
            std::for_each(named->second.begin(), named->second.end(), allow);
        }
        if (part.count == 0) {
            continue;
        }
        if (part.size.thousandths == 0) {
            return CutListRefusal{CutListProblem::EmptyPart, p, {}, {}, {}};
        }
        // Comes before the unknown name, because in a material without stock any name would be
        // unknown and the refusal would hide the real cause.
        if (!hasStock[material]) {
            return CutListRefusal{CutListProblem::NoStockOfMaterial, p, {}, {}, {}};
        }
        if (unknownName) {
            return CutListRefusal{CutListProblem::UnknownStockName, p, {}, {}, *unknownName};
        }
        bool fits = false;
        std::optional<std::size_t> longest;
        // Stops at the first stock type that takes the part, so `longest` covers all candidates
        // only when none does. Of equally long ones the first is kept.
        for (std::size_t s = 0; s < stockTypes && !fits; ++s) {
            if (!checked.allowed_[p * stockTypes + s] || !isAvailable(list.stock[s])) {
                continue;
            }
            const WholeRule rule = checked.wholeRule(s);
            // The loss stands on both sides of the comparison, so a single piece fits when its
            // size is at most the stock size less the trim: 6000 with a trim of 10 takes 5990,
            // whatever the loss.
            fits = rule.fits(rule.pieceLength(part.size.thousandths), 1);
            if (!longest || list.stock[s].size > list.stock[*longest].size) {
                longest = s;
            }
        }
        if (!fits) {
            // `longest` is empty when each stock type allowed for the part has count 0.
            return CutListRefusal{CutListProblem::PartFitsNoStock, p, longest, {}, {}};
        }
    }
    return checked;
}

}  // namespace spaltwerk::engine
