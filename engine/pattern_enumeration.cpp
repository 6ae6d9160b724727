#include "pattern_enumeration.h"

namespace spaltwerk::engine {

namespace {

bool fits(const WorkingTables& tb, int p, int t) {
    const int w = tb.curWhole;
    return tb.runLength[p] + tb.demandSize[w][t] <= tb.wholeSize &&
           tb.usedCount[t] < tb.demandCount[w][t];
}

// Extends the pattern of p pieces by every slot from its last piece's slot to lastType.
void extend(WorkingTables& tb, int p) {
    const int w = tb.curWhole;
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
            --tb.usedCount[t];
        } else if (tb.runLength[p] + tb.demandSize[w][tb.lastType] > tb.wholeSize ||
                   t == tb.lastType) {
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

}  // namespace spaltwerk::engine
