#include <algorithm>
#include <memory>
#include <optional>

#include <spaltwerk/engine/search.h>
#include "candidate_cache.h"
#include "open_row.h"
#include "pattern_enumeration.h"
#include "plan_rests.h"
#include "subtree_memo.h"

namespace spaltwerk::engine {

namespace {

// An enumerated whole on the current search path. Plain data: each field is written before it
// is read, so the frames of a run are not cleared.
struct Frame {
    TypeCounts demand;  // open parts before the whole
    int openParts;      // their number
    OpenRow row;
    CandidateView candidates;  // in the candidate cache, or ownCandidates when it is full
    CandidateList ownCandidates;
    int candTried;
    int chain;                // wholes that carry the candidate in use: 1 + its repeats
    std::int64_t restBefore;  // rest of all wholes before this one
    std::int32_t stepsAtTurn;
    // The best completion below this whole's turn so far: candidate, chain and subtree after.
    bool hasBest;
    PlanRests best;
    int bestCand;
    int bestChain;
    std::int32_t bestChild;
};

// Wholes of the best plan that lie on the search path: `chain` wholes of `pattern`.
struct PathWholes {
    PatternRuns pattern;  // by job type
    int chain;
};

// The working tables of the search, as this run keeps them: a frame per enumerated whole on the
// path holds its demand row (demand, row), its candidate list (candidates: candLast,
// candPieces, candType), the candidate in use (candTried) and how many wholes repeat it
// (chain, for repeatFlag); restBefore is cumWaste of the whole before it; steps_ is stepCount;
// best_ with bestPath_ and bestTail_ stand for bestWaste, bestWasteBeforeLast and bestPlan.
//
// Depth first over the kept candidates of every enumerated whole, as the backtracking visits
// them. The search below a whole's turn depends only on the open parts, so a finished subtree
// is kept in the memo with its forward steps and its best completion; when the same open parts
// come back, that summary stands for the walk, as long as its steps stay within the limit.
// The steps, the plans compared and their order are those of a walk of every step.
class DistributionRun {
  public:
    DistributionRun(const Job& job, SearchResult& result)
        : result_(result),
          jobTypes_(countJobTypes(job)),
          wholeSize_(job.wholeSize),
          lossPerCut_(job.lossPerCut),
          memo_(jobTypes_),
          candidateCache_(jobTypes_),
          frames_(new Frame[kMaxWholes + 2]),
          bestPath_(new PathWholes[kMaxWholes + 1]) {
        Frame& root = frames_[0];
        root.demand.fill(0);
        root.openParts = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            typeSize_[u] = job.sizes[u + 1];
            root.demand[u] = static_cast<std::uint16_t>(job.counts[u + 1]);
            root.openParts += job.counts[u + 1];
        }
        root.restBefore = 0;
        capWholeCounts();
    }

    void run() {
        explore(0);
        writeBestPlan();
        result_.stepLimitReached = steps_ > kStepLimit;
        result_.steps = result_.stepLimitReached ? kStepLimit : steps_;
        result_.waste = best_.waste;
        result_.wasteBeforeLast = best_.wasteBeforeLast;
    }

  private:
    static int countJobTypes(const Job& job) {
        int types = 0;
        while (types < kTypeSlots && job.sizes[types + 1] > 0) {
            ++types;
        }
        return types;
    }

    // The turn of an enumerated whole: its candidates in order, each with its repeats and the
    // search below the parts still open after them. False when the step limit ended the run;
    // otherwise the finished subtree is in the memo at lastFinished_.
    bool explore(int depth) {
        Frame& f = frames_[depth];
        f.candidates = candidatesOf(f);
        f.stepsAtTurn = steps_;
        f.hasBest = false;
        Frame& next = frames_[depth + 1];
        for (int k = 1; k <= f.candidates.candLast(); ++k) {
            f.candTried = k;
            const PatternRuns pattern = jobTypesOf(f, k);
            if (!cutWithRepeats(f, pattern, next)) {
                return false;
            }
            const std::int64_t rest = wholeSize_ - lengthOf(pattern);
            const PlanRests chain{f.chain * rest, (f.chain - 1) * rest};
            std::int32_t child = kNoSubtree;
            PlanRests completion = chain;
            if (next.openParts == 0) {
                considerPlan(depth, chain, kNoSubtree);
            } else {
                child = memo_.find(next.demand);
                if (child != kNoSubtree && memo_[child].steps <= kStepLimit - steps_) {
                    steps_ += memo_[child].steps;
                    considerPlan(depth, memo_[child].rests.after(chain.waste), child);
                } else {
                    next.restBefore = f.restBefore + chain.waste;
                    if (!explore(depth + 1)) {
                        return false;
                    }
                    child = lastFinished_;
                }
                completion = memo_[child].rests.after(chain.waste);
            }
            if (!f.hasBest || completion.isBetterThan(f.best)) {
                f.hasBest = true;
                f.best = completion;
                f.bestCand = k;
                f.bestChain = f.chain;
                f.bestChild = child;
            }
        }
        lastFinished_ = memo_.add(f.demand);
        memo_[lastFinished_] = summaryOf(f);
        return true;
    }

    // Forward steps: the pattern on the frame's whole, and on each following whole while the
    // counts before it hold the pattern twice. Leaves the open parts after them in `next`.
    bool cutWithRepeats(Frame& f, const PatternRuns& pattern, Frame& next) {
        next.demand = f.demand;
        f.chain = 0;
        for (bool repeat = true; repeat;) {
            if (++steps_ > kStepLimit) {
                return false;
            }
            ++f.chain;
            for (int r = 0; r < pattern.runs; ++r) {
                std::uint16_t& open = next.demand[pattern.type[r]];
                repeat = repeat && open >= 2 * pattern.pieces[r];
                open = static_cast<std::uint16_t>(open - pattern.pieces[r]);
            }
        }
        next.openParts = f.openParts - f.chain * f.candidates.candPieces(f.candTried);
        return true;
    }

    // The most pieces of each size that one whole can hold, when every piece with its loss
    // takes room; 29 otherwise. A demand row's enumeration sees no difference above these.
    void capWholeCounts() {
        const bool everyPieceTakesRoom =
            jobTypes_ == 0 || std::int64_t{typeSize_[jobTypes_ - 1]} + lossPerCut_ > 0;
        for (int u = 0; u < jobTypes_; ++u) {
            const std::int64_t step = std::int64_t{typeSize_[u]} + lossPerCut_;
            wholeCountCap_[u] = static_cast<std::uint16_t>(
                everyPieceTakesRoom
                    ? std::min<std::int64_t>(kMaxPiecesPerWhole, (wholeSize_ + lossPerCut_) / step)
                    : kMaxPiecesPerWhole);
        }
    }

    // The candidate list of the frame's whole: from the cache when a row with the same counts,
    // as far as a whole can hold them, was enumerated before.
    CandidateView candidatesOf(Frame& f) {
        const TypeCounts capped = buildOpenRow(f);
        if (const std::optional<CandidateView> cached = candidateCache_.find(capped)) {
            return *cached;
        }
        EnumeratePatterns(f.row, wholeSize_, lossPerCut_, f.ownCandidates);
        return candidateCache_.keep(capped, f.ownCandidates);
    }

    // The open types of the frame's demand row, largest first, with their counts capped at
    // what a whole can hold; returns those counts by job type.
    TypeCounts buildOpenRow(Frame& f) const {
        TypeCounts capped{};
        int slot = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            if (f.demand[u] > 0) {
                capped[u] = std::min(f.demand[u], wholeCountCap_[u]);
                ++slot;
                f.row.size[slot] = typeSize_[u];
                f.row.count[slot] = capped[u];
                f.row.jobType[slot] = static_cast<std::uint8_t>(u);
            }
        }
        f.row.lastType = slot;
        return capped;
    }

    // Candidate k of frame f with its part types named by job type.
    static PatternRuns jobTypesOf(const Frame& f, int k) {
        PatternRuns pattern = f.candidates.candType(k);
        for (int r = 0; r < pattern.runs; ++r) {
            pattern.type[r] = f.row.jobType[pattern.type[r]];
        }
        return pattern;
    }

    std::int64_t lengthOf(const PatternRuns& pattern) const {
        std::int64_t length = 0;
        for (int r = 0; r < pattern.runs; ++r) {
            length += std::int64_t{typeSize_[pattern.type[r]]} * pattern.pieces[r];
        }
        return length;
    }

    SubtreeSummary summaryOf(const Frame& f) const {
        SubtreeSummary s;
        s.demand = f.demand;
        s.steps = steps_ - f.stepsAtTurn;
        s.rests = f.best;
        s.pattern = jobTypesOf(f, f.bestCand);
        s.chain = static_cast<std::uint16_t>(f.bestChain);
        s.child = f.bestChild;
        return s;
    }

    // A complete plan: the path down to frame `depth`, then the best completion of `tail`;
    // `rests` counts from the frame's whole on.
    void considerPlan(int depth, const PlanRests& rests, std::int32_t tail) {
        const PlanRests plan = rests.after(frames_[depth].restBefore);
        if (bestDepth_ >= 0 && !plan.isBetterThan(best_)) {
            return;
        }
        best_ = plan;
        for (int i = 0; i <= depth; ++i) {
            bestPath_[i].pattern = jobTypesOf(frames_[i], frames_[i].candTried);
            bestPath_[i].chain = frames_[i].chain;
        }
        bestDepth_ = depth;
        bestTail_ = tail;
    }

    void writeWholes(const PatternRuns& pattern, int chain, int& whole) {
        for (int c = 0; c < chain; ++c, ++whole) {
            PatternRow& row = result_.bestPlan[whole];
            int p = 0;
            for (int r = 0; r < pattern.runs; ++r) {
                for (int i = 0; i < pattern.pieces[r]; ++i) {
                    row[++p] = typeSize_[pattern.type[r]];
                }
            }
        }
    }

    void writeBestPlan() {
        int whole = 1;
        for (int i = 0; i <= bestDepth_; ++i) {
            writeWholes(bestPath_[i].pattern, bestPath_[i].chain, whole);
        }
        for (std::int32_t tail = bestTail_; tail != kNoSubtree; tail = memo_[tail].child) {
            writeWholes(memo_[tail].pattern, memo_[tail].chain, whole);
        }
    }

    SearchResult& result_;
    const int jobTypes_;
    const std::int64_t wholeSize_;
    const std::int32_t lossPerCut_;
    std::array<std::int32_t, kTypeSlots> typeSize_{};
    std::array<std::uint16_t, kTypeSlots> wholeCountCap_{};
    SubtreeMemo memo_;
    CandidateCache candidateCache_;
    std::unique_ptr<Frame[]> frames_;
    std::int32_t steps_ = 0;
    std::int32_t lastFinished_ = kNoSubtree;

    // The best plan so far: the wholes of bestPath_ down to bestDepth_ (-1: none yet), then the
    // best completion of bestTail_.
    PlanRests best_{0, 0};
    std::unique_ptr<PathWholes[]> bestPath_;
    int bestDepth_ = -1;
    std::int32_t bestTail_ = kNoSubtree;
};

}  // namespace

void searchBestPlan(const Job& sortedJob, SearchResult& result) {
    DistributionRun(sortedJob, result).run();
}

}  // namespace spaltwerk::engine
