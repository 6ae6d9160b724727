#include "pattern_enumeration.h"

#include <algorithm>
#include <cassert>

namespace spaltwerk::engine {

namespace {

class Enumeration {
  public:
    Enumeration(const OpenRow& row, const WholeRule& rule, CandidateList& candidates)
        : row_(row), rule_(rule), out_(candidates) {}

    void run() {
        out_.candLast = 0;
        std::fill(usedCount_.begin(), usedCount_.begin() + row_.lastType + 1, 0);
        prepareSmallestPieces();
        patType_[1] = 1;
        usedCount_[1] = 1;
        runLength_[1] = rule_.pieceLength(row_.size[1]);
        if (runLength_[1] > rule_.wholeSize) {
            // No second piece can follow the largest one.
            OfferPattern(1);
            return;
        }
        mostPieces_ = 1 + morePiecesAtMost(1, 1);
        search();
    }

  private:
    // Depth first over the patterns that begin with the piece of slot 1: at each level the
    // slots are tried in order from the slot of the level's last piece, and each piece is
    // followed by all its extensions before the next slot is tried. A complete pattern is
    // offered when a slot does not fit after it and either not even the smallest open size fits
    // or the slot is the last one. Subtrees that cannot beat the last kept candidate are
    // skipped: nothing in them could be kept.
    void search() {
        int p = 1;
        if (!enterLevel(p)) {
            return;
        }
        p = descendGreedily(p);
        // Each turn tries the slot at the cursor of level p; the search is over when level 0
        // is reached or no pattern of this whole has more pieces than the last kept.
        while (p > 0 && lastKept_ != mostPieces_) {
            const int t = cursor_[p];
            if (t > row_.lastType) {
                p = takeOffLastPiece(p);
            } else if (usedCount_[t] == row_.count[t]) {
                passUsedUpSlot(p, t);
            } else {
                p = tryPiece(p, t);
            }
        }
    }

    // Every slot tried after the pattern of p pieces: its last piece comes off, and the level
    // before it goes on with its next slot. Returns that level.
    int takeOffLastPiece(int p) {
        if (--p > 0) {
            --usedCount_[patType_[p + 1]];
            ++cursor_[p];
        }
        return p;
    }

    // Slot t has no piece left for the pattern of p pieces; as the last slot, it completes it.
    void passUsedUpSlot(int p, int t) {
        if (t == row_.lastType) {
            OfferPattern(p);
        }
        ++cursor_[p];
    }

    // A piece of slot t after the pattern of p pieces, then its extensions; returns the level
    // the search goes on at.
    int tryPiece(int p, int t) {
        patType_[p + 1] = static_cast<std::uint8_t>(t);
        ++usedCount_[t];
        runLength_[p + 1] = runLength_[p] + rule_.pieceLength(row_.size[t]);
        if (p + 1 == kMaxPiecesPerWhole) {
            OfferPattern(kMaxPiecesPerWhole);
        } else if (!canStillBeatLastKept(p + 1, t)) {
            --usedCount_[t];
            cursor_[p] = firstSlotThatMayBeatLastKept(p, t + 1);
            return p;
        } else if (enterLevel(p + 1)) {
            ++p;
            return p >= lastKept_ ? descendGreedily(p) : p;
        }
        // Offered as it stands, nothing fitting after it: the piece comes off again.
        --usedCount_[t];
        ++cursor_[p];
        return p;
    }

    // The slots from t on, after the pattern of p pieces, that are passed over because no
    // pattern through them can beat the last kept candidate: all of them when no extension of
    // the pattern at all can; else, with growing steps, those whose piece leaves too little
    // room for the smallest pieces after it, that is, whose size is above a threshold (sizes
    // fall with the slot). Passing over them changes nothing: their slots have no piece in the
    // pattern yet, so none of them would offer it.
    int firstSlotThatMayBeatLastKept(int p, int t) const {
        if (!canStillBeatLastKept(p, patType_[p])) {
            return row_.lastType + 1;
        }
        const int needed = lastKept_ - p;  // pieces needed after the one at p + 1
        if (!risingSteps_ || needed <= 0) {
            return t;
        }
        const std::int64_t largestSize = rule_.wholeSize - runLength_[p] - stepSum_[needed];
        while (t <= row_.lastType && needed <= piecesBelow_[t] && row_.size[t] > largestSize) {
            ++t;
        }
        return t;
    }

    // The same steps as the search above, taken in bulk while every pattern below is sure to
    // beat the last kept candidate: the first slot that fits and still has pieces is put next,
    // as many times in a row as it fits, until a level needs the search's other cases. Starts
    // and returns the level the search is at.
    int descendGreedily(int p) {
        while (p >= lastKept_ && p + 1 < kMaxPiecesPerWhole) {
            const int t = skipUsedUpSlots(p);
            if (usedCount_[t] == row_.count[t]) {
                break;
            }
            p = layRun(p, t);
            if (!enterLevel(p)) {
                // Offered, nothing fitting after it: its last piece comes off again.
                --p;
                --usedCount_[t];
                ++cursor_[p];
                break;
            }
        }
        return p;
    }

    // Moves the cursor of level p past the slots without a piece left, up to the last slot.
    int skipUsedUpSlots(int p) {
        int t = cursor_[p];
        while (t < row_.lastType && usedCount_[t] == row_.count[t]) {
            ++t;
        }
        cursor_[p] = t;
        return t;
    }

    // As many pieces of slot t after the pattern of p pieces as fit and are open; returns the
    // pieces of the pattern then. The first copy fits by length; on levels in between, the
    // next copy fits too, so each of them goes on with slot t.
    int layRun(int p, int t) {
        const std::int64_t step = rule_.pieceLength(row_.size[t]);
        std::int64_t copies =
            std::min<std::int64_t>(row_.count[t] - usedCount_[t], kMaxPiecesPerWhole - 1 - p);
        if (step > 0) {
            copies = std::min(copies, (rule_.wholeSize - runLength_[p] - row_.size[t]) / step + 1);
        }
        usedCount_[t] += static_cast<std::int32_t>(copies);
        std::int64_t length = runLength_[p];
        const int end = p + static_cast<int>(copies);
        for (++p; p <= end; ++p) {
            length += step;
            patType_[p] = static_cast<std::uint8_t>(t);
            runLength_[p] = length;
            cursor_[p] = t;
        }
        return end;
    }

    // Starts the slots after the pattern of p pieces at the first one that fits by length.
    // When not even the smallest open size fits, every slot would offer this same pattern:
    // it is offered once and the level is over.
    bool enterLevel(int p) {
        const std::int64_t length = runLength_[p];
        if (length + row_.size[row_.lastType] > rule_.wholeSize) {
            OfferPattern(p);
            return false;
        }
        int t = patType_[p];
        while (length + row_.size[t] > rule_.wholeSize) {
            ++t;  // too long here; none of these offers anything, since the smallest size fits
        }
        cursor_[p] = t;
        return true;
    }

    // The smallest open pieces in rising order, each with its loss: stepSum_[m] is the length
    // that the m smallest add (up to 29), and piecesBelow_[t] the number of open pieces in the
    // slots after t.
    void prepareSmallestPieces() {
        const int lastType = row_.lastType;
        piecesBelow_[lastType] = 0;
        for (int u = lastType; u > 1; --u) {
            piecesBelow_[u - 1] = piecesBelow_[u] + row_.count[u];
        }
        risingSteps_ = rule_.pieceLength(row_.size[lastType]) > 0;
        int m = 0;
        stepSum_[0] = 0;
        for (int u = lastType; u >= 1 && m < kMaxPiecesPerWhole; --u) {
            const std::int64_t step = rule_.pieceLength(row_.size[u]);
            const int end = std::min(m + row_.count[u], kMaxPiecesPerWhole);
            for (; m < end; ++m) {
                stepSum_[m + 1] = stepSum_[m] + step;
            }
        }
    }

    // Whether some pattern that extends the pattern of p pieces, whose last piece is of slot
    // t, can have more pieces than the last kept candidate: only such a pattern can be kept.
    // It can when the fewest pieces it needs, taken smallest first from slot t on, fit: with n
    // more pieces q1..qn the last one fits when runLength[p] - loss + sum(q + loss) <= wholeSize.
    bool canStillBeatLastKept(int p, int t) const {
        const int needed = lastKept_ + 1 - p;
        if (needed <= 0) {
            return true;
        }
        if (needed > kMaxPiecesPerWhole - p) {
            return false;
        }
        if (!risingSteps_) {
            return morePiecesAtMost(p, t) >= needed;
        }
        const std::int64_t room = rule_.capacity() - runLength_[p];
        if (needed <= piecesBelow_[t]) {
            return stepSum_[needed] <= room;  // all from the slots after t, which are smaller
        }
        const auto below = static_cast<int>(piecesBelow_[t]);
        const std::int64_t fromSlotT = needed - below;
        return fromSlotT <= row_.count[t] - usedCount_[t] &&
               stepSum_[below] + fromSlotT * rule_.pieceLength(row_.size[t]) <= room;
    }

    // An upper bound on the pieces that can still follow a pattern of p pieces whose last
    // piece is of slot t: the smallest open pieces from slot t on, each with its loss, as long
    // as the length can still end within the whole. A piece with a negative loss may add
    // nothing or less, so the length can first shrink and then grow along the pieces.
    int morePiecesAtMost(int p, int t) const {
        const int cap = kMaxPiecesPerWhole - p;
        std::int64_t length = runLength_[p] - rule_.lossPerCut;
        int pieces = 0;
        for (int u = row_.lastType; u >= t && pieces < cap; --u) {
            const std::int64_t open = row_.count[u] - (u == t ? usedCount_[t] : 0);
            const std::int64_t step = rule_.pieceLength(row_.size[u]);
            std::int64_t take = std::min<std::int64_t>(open, cap - pieces);
            if (step > 0) {
                // Sizes only grow from here on: what does not fit now never will.
                if (length > rule_.wholeSize) {
                    break;
                }
                take = std::min(take, (rule_.wholeSize - length) / step);
            }
            pieces += static_cast<int>(take);
            length += take * step;
            if (step > 0 && take < open) {
                break;
            }
        }
        return length <= rule_.wholeSize ? pieces : 0;
    }

    void OfferPattern(int n) {
        if (n <= lastKept_) {
            return;
        }
        assert(out_.candLast < kCandidateSlots);  // piece counts rise from slot to slot
        const int slot = ++out_.candLast;
        out_.candPieces[slot] = n;
        // The slots of a pattern never decrease, so its runs are its used slots in order.
        PatternRuns& runs = out_.candType[slot];
        runs.runs = 0;
        for (int t = 1; t <= patType_[n]; ++t) {
            if (usedCount_[t] > 0) {
                runs.type[runs.runs] = static_cast<std::uint8_t>(t);
                runs.pieces[runs.runs++] = static_cast<std::uint8_t>(usedCount_[t]);
            }
        }
        lastKept_ = n;
    }

    const OpenRow& row_;
    // A piece of size s fits after a pattern of length L (each of its pieces with its loss) when
    // L + rule_.pieceLength(s) <= rule_.capacity(), that is L + s <= rule_.wholeSize.
    const WholeRule rule_;
    CandidateList& out_;
    int lastKept_ = 0;
    // Plain data (open_row.h); only usedCount_ needs clearing, up to lastType.
    std::array<std::uint8_t, kPositions + 1> patType_;
    std::array<int, kPositions + 1> cursor_;  // the slot being tried after p pieces
    std::array<std::int32_t, kTypeSlots + 1> usedCount_;
    std::array<std::int64_t, kPositions + 1> runLength_;
    std::array<std::int64_t, kTypeSlots + 1> piecesBelow_;
    std::array<std::int64_t, kMaxPiecesPerWhole + 1> stepSum_;
    bool risingSteps_ = true;
    int mostPieces_ = kMaxPiecesPerWhole;  // no pattern of this whole has more pieces
};

}  // namespace

void EnumeratePatterns(const OpenRow& row, const WholeRule& rule, CandidateList& candidates) {
    Enumeration(row, rule, candidates).run();
}

}  // namespace spaltwerk::engine
