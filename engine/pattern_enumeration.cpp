#include "pattern_enumeration.h"

#include <algorithm>

namespace spaltwerk::engine {

namespace {

class Enumeration {
public:
    Enumeration(const OpenRow& row, std::int32_t wholeSize, std::int32_t lossPerCut,
                CandidateList& candidates)
        : row_(row), wholeSize_(wholeSize), loss_(lossPerCut), out_(candidates) {}

    void run() {
        out_.candLast = 0;
        prepareSmallestPieces();
        patType_[1] = 1;
        usedCount_[1] = 1;
        runLength_[1] = std::int64_t{row_.size[1]} + loss_;
        if (runLength_[1] > wholeSize_) {
            // No second piece can follow the largest one.
            OfferPattern(1);
            return;
        }
        mostPieces_ = 1 + morePiecesAtMost(1, 1);
        extend(1);
    }

private:
    // Extends the pattern of p pieces by every slot from its last piece's slot on, in order.
    // A complete pattern is offered when a slot does not fit after it and either not even the
    // smallest open size fits or the slot is the last one.
    void extend(int p) {
        const int lastType = row_.lastType;
        const std::int64_t length = runLength_[p];
        if (length + row_.size[lastType] > wholeSize_) {
            // No slot fits: every one of them would offer this same pattern.
            OfferPattern(p);
            return;
        }
        const int s = patType_[p];
        int t = s;
        while (length + row_.size[t] > wholeSize_) {
            ++t;  // too long here; none of these offers anything, since the smallest size fits
        }
        for (; t <= lastType; ++t) {
            if (lastKept_ == mostPieces_) {
                return;  // no pattern of this whole has more pieces: nothing more can be kept
            }
            if (usedCount_[t] == row_.count[t]) {
                if (t == lastType) {
                    OfferPattern(p);
                }
                continue;
            }
            patType_[p + 1] = static_cast<std::uint8_t>(t);
            ++usedCount_[t];
            runLength_[p + 1] = length + row_.size[t] + loss_;
            if (p + 1 == kMaxPiecesPerWhole) {
                OfferPattern(kMaxPiecesPerWhole);
            } else if (canStillBeatLastKept(p + 1, t)) {
                extend(p + 1);
            }
            --usedCount_[t];
        }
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
        risingSteps_ = std::int64_t{row_.size[lastType]} + loss_ > 0;
        int m = 0;
        stepSum_[0] = 0;
        for (int u = lastType; u >= 1 && m < kMaxPiecesPerWhole; --u) {
            for (int c = 0; c < row_.count[u] && m < kMaxPiecesPerWhole; ++c, ++m) {
                stepSum_[m + 1] = stepSum_[m] + row_.size[u] + loss_;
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
        const std::int64_t room = wholeSize_ - runLength_[p] + loss_;
        if (needed <= piecesBelow_[t]) {
            return stepSum_[needed] <= room;  // all from the slots after t, which are smaller
        }
        const auto below = static_cast<int>(piecesBelow_[t]);
        const std::int64_t fromSlotT = needed - below;
        return fromSlotT <= row_.count[t] - usedCount_[t] &&
               stepSum_[below] + fromSlotT * (std::int64_t{row_.size[t]} + loss_) <= room;
    }

    // An upper bound on the pieces that can still follow a pattern of p pieces whose last
    // piece is of slot t: the smallest open pieces from slot t on, each with its loss, as long
    // as the length can still end within the whole. A piece with a negative loss may add
    // nothing or less, so the length can first shrink and then grow along the pieces.
    int morePiecesAtMost(int p, int t) const {
        const int cap = kMaxPiecesPerWhole - p;
        std::int64_t length = runLength_[p] - loss_;
        int pieces = 0;
        for (int u = row_.lastType; u >= t && pieces < cap; --u) {
            const std::int64_t open = row_.count[u] - (u == t ? usedCount_[t] : 0);
            const std::int64_t step = std::int64_t{row_.size[u]} + loss_;
            std::int64_t take = std::min<std::int64_t>(open, cap - pieces);
            if (step > 0) {
                // Sizes only grow from here on: what does not fit now never will.
                if (length > wholeSize_) {
                    break;
                }
                take = std::min(take, (wholeSize_ - length) / step);
            }
            pieces += static_cast<int>(take);
            length += take * step;
            if (step > 0 && take < open) {
                break;
            }
        }
        return length <= wholeSize_ ? pieces : 0;
    }

    void OfferPattern(int n) {
        if (n <= lastKept_) {
            return;
        }
        const int slot = ++out_.candLast;
        out_.candPieces[slot] = n;
        auto& types = out_.candType[slot];
        std::copy(patType_.begin() + 1, patType_.begin() + 1 + n, types.begin() + 1);
        std::fill(types.begin() + 1 + n, types.end(), 0);
        lastKept_ = n;
    }

    const OpenRow& row_;
    const std::int64_t wholeSize_;
    const std::int64_t loss_;
    CandidateList& out_;
    int lastKept_ = 0;
    std::array<std::uint8_t, kPositions + 1> patType_{};
    std::array<std::int32_t, kTypeSlots + 1> usedCount_{};
    std::array<std::int64_t, kPositions + 1> runLength_{};
    std::array<std::int64_t, kTypeSlots + 1> piecesBelow_{};
    std::array<std::int64_t, kMaxPiecesPerWhole + 1> stepSum_{};
    bool risingSteps_ = true;
    int mostPieces_ = kMaxPiecesPerWhole;  // no pattern of this whole has more pieces
};

}  // namespace

void EnumeratePatterns(const OpenRow& row, std::int32_t wholeSize, std::int32_t lossPerCut,
                       CandidateList& candidates) {
    Enumeration(row, wholeSize, lossPerCut, candidates).run();
}

}  // namespace spaltwerk::engine
