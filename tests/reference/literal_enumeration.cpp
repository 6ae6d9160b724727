/*
 * Builds the cutting patterns for one whole by recursion over its demand slots and keeps a short
 * list of them in the working tables. EnumeratePatterns places the piece of slot 1, extend adds
 * further pieces and takes them back, and OfferPattern stores a finished pattern if it beats the
 * list so far. candidateSizes runs this on fresh tables and returns the list as plain sizes.
 */
#include "literal_enumeration.h"

#include <memory>

namespace spaltwerk::reference {

namespace {

// runLength already holds a cut loss after each of the p pieces, and the new piece needs none
// behind it: with a whole of 1000, a loss of 4 and one piece of 500, the run is 504 and 496 still
// fits.
bool fits(const WorkingTables& tb, int p, int t) {
    const int w = tb.curWhole;
    return tb.runLength[p] + tb.demandSize[w][t] <= tb.wholeSize &&
           tb.usedCount[t] < tb.demandCount[w][t];
}

// Extends the pattern of p pieces by every slot from its last piece's slot to lastType.
void extend(WorkingTables& tb, int p) {
    const int w = tb.curWhole;
    // Starting at the last piece's slot keeps slots from decreasing, so a combination of slots
    // comes up in one order only.
    for (int t = tb.patType[p]; t <= tb.lastType; ++t) {
        if (fits(tb, p, t)) {
            tb.patSize[p + 1] = tb.demandSize[w][t];
            tb.patType[p + 1] = t;
            ++tb.usedCount[t];
            tb.runLength[p + 1] = tb.runLength[p] + tb.demandSize[w][t] + tb.lossPerCut;
            if (p + 1 < kMaxPiecesPerWhole) {
                extend(tb, p + 1);
            } else {
                OfferPattern(tb, kMaxPiecesPerWhole);
            }
            // Only the count needs undoing; the entries at p + 1 are overwritten by the next slot
            // that fits.
            --tb.usedCount[t];
        } else if (tb.runLength[p] + tb.demandSize[w][tb.lastType] > tb.wholeSize ||
                   t == tb.lastType) {
            // The same p pieces can arrive here for several t, or after a longer extension was
            // offered; OfferPattern then drops them as not longer.
            OfferPattern(tb, p);
        }
    }
}

}  // namespace

void EnumeratePatterns(WorkingTables& tb) {
    const int w = tb.curWhole;
    tb.patSize.fill(0);
    tb.patType.fill(0);
    tb.usedCount.fill(0);

    tb.patSize[1] = tb.demandSize[w][1];
    tb.patType[1] = 1;
    tb.usedCount[1] = 1;
    tb.runLength[1] = std::int64_t{tb.demandSize[w][1]} + tb.lossPerCut;
    if (tb.runLength[1] > tb.wholeSize) {
        // No second piece can follow the largest one.
        OfferPattern(tb, 1);
        return;
    }
    extend(tb, 1);
}

void OfferPattern(WorkingTables& tb, int n) {
    for (int k = 1; k <= kCandidateSlots; ++k) {
        // Kept piece counts rise strictly: offers of 2, 3, 3 and 5 pieces leave 2, 3 and 5 in
        // slots 1 to 3. candPieces must be zero before a whole's first offer, as 0 marks a free
        // slot.
        if (tb.candPieces[k] >= n) {
            return;
        }
    }
    int slot = 1;
    while (tb.candPieces[slot] != 0) {
        ++slot;
    }
    const int w = tb.curWhole;
    tb.candPieces[slot] = n;
    for (int p = 1; p <= kPositions; ++p) {
        tb.candSize[w][slot][p] = p <= n ? tb.patSize[p] : 0;
        tb.candType[w][slot][p] = p <= n ? tb.patType[p] : 0;
    }
    tb.candLast[w] = slot;
}

std::vector<std::vector<std::int32_t>> candidateSizes(const DemandRow& sizes,
                                                      const DemandRow& counts,
                                                      std::int32_t wholeSize,
                                                      std::int32_t lossPerCut) {
    auto tables = std::make_unique<WorkingTables>();
    tables->wholeSize = wholeSize;
    tables->lossPerCut = lossPerCut;
    tables->curWhole = 1;
    tables->demandSize[1] = sizes;
    tables->demandCount[1] = counts;
    for (int t = 1; t <= kTypeSlots; ++t) {
        if (sizes[t] > 0) {
            tables->lastType = t;
        }
    }
    EnumeratePatterns(*tables);

    std::vector<std::vector<std::int32_t>> candidates;
    for (int k = 1; k <= tables->candLast[1]; ++k) {
        std::vector<std::int32_t> pattern;
        for (int p = 1; p <= kPositions && tables->candSize[1][k][p] > 0; ++p) {
            pattern.push_back(tables->candSize[1][k][p]);
        }
        candidates.push_back(pattern);
    }
    return candidates;
}

}  // namespace spaltwerk::reference
