/*
 * Builds cut lists from a random generator for tests: large ones shaped by a CutListKind, joined
 * ones of several materials, and tiny ones of at most six pieces. It can also take a single
 * material back out of a checked list. Everything random comes from the generator passed in, so
 * adding, removing or reordering a draw changes the lists that a given seed produces.
 */
#include "random_cut_lists.h"

#include <algorithm>

namespace spaltwerk::testing {

namespace {

using engine::Decimal;

Decimal units(std::int64_t value) {
    return Decimal::whole(value);
}

}  // namespace

engine::CutList randomCutList(Random& random, const CutListKind& kind) {
    engine::CutList cutList;
    const int stockTypes = random.between(kind.leastStockTypes, kind.mostStockTypes);
    std::vector<std::int64_t> lengths;
    // Lengths are distinct multiples of 500 from 2000 to 12000. That is 21 values, so asking for
    // more stock types would loop forever.
    while (static_cast<int>(lengths.size()) < stockTypes) {
        const std::int64_t length = 500 * random.between(4, 24);
        if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) {
            lengths.push_back(length);
        }
    }
    const std::int64_t longest = *std::max_element(lengths.begin(), lengths.end());
    // Decimal holds thousandths, so this is 0 to 5 units in steps of a half.
    cutList.lossPerCut = Decimal{random.between(0, 10) * 500};
    if (random.oneIn(3)) {
        cutList.trim = units(random.between(5, 20));
    }
    if (random.oneIn(2)) {
        cutList.remnant = units(500 * random.between(1, 4));
    }
    std::int64_t partLength = 0;
    for (int p = 0; p < kind.partTypes; ++p) {
        engine::PartType part;
        // Whole units from a twentieth to three quarters of the longest bar, plus a half unit one
        // time in four. With a longest bar of 2000 that is 100 to 1500.5, so every part fits that
        // bar with room left for the trim.
        part.size = Decimal{random.between(longest / 20, longest * 3 / 4) * 1000 +
                            (random.oneIn(4) ? 500 : 0)};
        part.count = random.between(1, kind.mostPerType);
        // Not "P" + number: that trips GCC 12's false -Wrestrict (GCC bug 105329).
        part.name = std::to_string(p + 1);
        part.name.insert(part.name.begin(), 'P');
        // Adding 1 after the division keeps this sum from falling short of the true length: 600.5
        // counts as 601, and so does 600.
        partLength += part.count * (part.size.thousandths / 1000 + 1);
        cutList.parts.push_back(part);
    }
    for (const std::int64_t length : lengths) {
        engine::StockType stock;
        stock.size = units(length);
        if (kind.limitedCounts) {
            // Together about twice the parts' length; the longest alone holds them all.
            const std::int64_t share = partLength * 2 / (length * stockTypes) + 1;
            // Parts are at least 100 long, so partLength / 100 is no less than the number of
            // pieces and the longest type has a bar for each. With a partLength of 10000 and bars
            // of 2000 and 4000, the shares are 6 and 3, and the longest gets 102.
            stock.count = length == longest ? std::max<std::int64_t>(share, partLength / 100 + 2)
                                            : share;
        }
        if (!kind.costsAreLengths) {
            // Longer bars are cheaper per metre, by up to a fifth.
            const std::int64_t perMetre = 1000 - length * random.between(0, 200) / 12000;
            stock.price = Decimal{length * perMetre / 1000 * 10};
        }
        cutList.stock.push_back(stock);
    }
    // Offcuts come after the counts are set, so limited stock suffices without them. Their sizes
    // may repeat.
    if (kind.withOffcuts) {
        const int offcuts = random.between(1, 3);
        for (int o = 0; o < offcuts; ++o) {
            cutList.stock.push_back(
                {units(random.between(5, 40) * 100), random.between(1, 3), {}, {}, true});
        }
    }
    return cutList;
}

engine::CutList materialsCutList(Random& random, const CutListKind& kind, int materials) {
    engine::CutList joined;
    for (int m = 1; m <= materials; ++m) {
        // The generator runs on from one material to the next, so each gets a different list.
        engine::CutList one = randomCutList(random, kind);
        std::string material = std::to_string(m);
        material.insert(material.begin(), 'M');
        for (engine::StockType& stock : one.stock) {
            stock.material = material;
            joined.stock.push_back(std::move(stock));
        }
        for (engine::PartType& part : one.parts) {
            part.material = material;
            joined.parts.push_back(std::move(part));
        }
        // The first material's settings become those of the whole list; later ones get an entry of
        // their own. Only stock and parts were moved from, so the settings are still intact here.
        if (m == 1) {
            joined.lossPerCut = one.lossPerCut;
            joined.trim = one.trim;
            joined.remnant = one.remnant;
        } else {
            joined.materials.push_back({material, one.lossPerCut, one.trim, one.remnant});
        }
    }
    return joined;
}

// The index refers to checked.materials(). Material names are cleared and that material's settings
// become the list's own, which undoes the joining in materialsCutList(). Stock and parts keep
// their relative order.
engine::CutList oneMaterialOf(const engine::CheckedCutList& checked, std::size_t material) {
    const engine::CutList& cutList = checked.cutList();
    const engine::Material& settings = checked.materials()[material];
    engine::CutList one;
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (checked.materialOfStock(s) == material) {
            one.stock.push_back(cutList.stock[s]);
            one.stock.back().material.clear();
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (checked.materialOfPart(p) == material) {
            one.parts.push_back(cutList.parts[p]);
            one.parts.back().material.clear();
        }
    }
    one.lossPerCut = settings.lossPerCut;
    one.trim = settings.trim;
    one.remnant = settings.remnant;
    return one;
}

engine::CutList tinyCutList(Random& random, bool withRules) {
    engine::CutList cutList;
    const int stockTypes = random.between(1, 3);
    for (int s = 0; s < stockTypes; ++s) {
        engine::StockType stock;
        stock.size = units(random.between(10, 30));
        if (random.oneIn(2)) {
            stock.count = random.between(0, 3);
        }
        if (random.oneIn(3)) {
            stock.price = units(random.between(0, 9));
        }
        stock.offcut = random.oneIn(4);
        cutList.stock.push_back(stock);
    }
    // At least one unlimited stock type most of the time, so that most lists have a plan.
    if (random.between(0, 3) > 0) {
        // A list may still have no plan, since a part can be up to 20 long and a bar as short as
        // 10.
        cutList.stock[0].count.reset();
    }
    cutList.lossPerCut = units(random.between(0, 2));
    cutList.trim = units(random.oneIn(3) ? random.between(1, 2) : 0);
    const int partTypes = random.between(1, 3);
    int pieces = 0;
    for (int p = 0; p < partTypes && pieces < 6; ++p) {
        // Keeps the total at six pieces or fewer: after counts of 3 and 2, the third type can only
        // get 1, and after 3 and 3 the loop ends.
        const int count = random.between(1, std::min(3, 6 - pieces));
        cutList.parts.push_back({units(random.between(2, 20)), count, {}});
        pieces += count;
    }
    // Leaving before the draws for the rules means that the same generator state gives the same
    // sizes and counts with or without them.
    if (!withRules) {
        return cutList;
    }
    // Built a character at a time: a literal assigned trips GCC 12's false -Wrestrict (GCC bug
    // 105329).
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        cutList.stock[s].name.assign(1, static_cast<char>('A' + s));
        // A count of 0 leaves the material empty; one time in three it is "M".
        cutList.stock[s].material.assign(random.oneIn(3) ? 1 : 0, 'M');
    }
    for (engine::PartType& part : cutList.parts) {
        if (random.oneIn(4)) {
            part.material.assign(1, 'M');
        }
        for (const engine::StockType& stock : cutList.stock) {
            // A part names only stock of its own material. The choice may leave its list empty, as
            // it does when no stock has that material.
            if (stock.material == part.material && random.oneIn(2)) {
                part.stock.push_back(stock.name);
            }
        }
    }
    return cutList;
}

}  // namespace spaltwerk::testing
