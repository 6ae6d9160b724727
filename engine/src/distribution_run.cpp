#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include <spaltwerk/engine/search.h>
#include "candidate_cache.h"
#include "open_row.h"
#include "pattern_enumeration.h"
#include "plan_rests.h"
#include "run_memory.h"
#include "subtree_memo.h"

namespace spaltwerk::engine {

namespace {

// An enumerated whole on the current search path (plain data, see open_row.h); the search's
// counts are `Count`s.
template <typename Count>
struct Frame {
    DemandKey<Count> demand;  // open parts before the whole
    int openParts;            // their number
    OpenRow row;
    CandidateView candidates;  // in the candidate cache, or in the frame's own list when full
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

// What the tables of a run hold, as far as the job can need it.
struct TableSizes {
    std::int32_t memoEntries;
    std::int64_t cacheRows;  // capped demand rows whose lists the cache may keep
    int listLength;          // candidates of one whole at most
    std::size_t frames;
    std::size_t ownLists;  // candidate lists kept by frame when the cache is full
    std::size_t pathWholes;

    template <typename Count>
    std::size_t bytes(int jobTypes) const {
        return SubtreeMemo<Count>::bytesFor(jobTypes, memoEntries) +
               CandidateCache::bytesFor(jobTypes, cacheRows, listLength) +
               RunMemory::bytesFor<Frame<Count>>(frames) +
               RunMemory::bytesFor<OwnCandidateList>(ownLists) +
               RunMemory::bytesFor<PathWholes>(pathWholes);
    }
};

// How many of something a job can need, counted without overflow: capped at `most`.
class BoundedCount {
  public:
    explicit BoundedCount(std::int64_t most) : most_(most) {}
    void times(std::int64_t factor) { value_ = std::min(most_, value_ * factor); }
    std::int64_t value() const { return value_; }

  private:
    std::int64_t most_;
    std::int64_t value_ = 1;
};

// The working tables of the search, as this run keeps them: a frame per enumerated whole on the
// path holds its demand row (demand, row), its candidate list (candidates: candLast,
// candPieces, candType), the candidate in use (candTried) and how many wholes repeat it
// (chain, for repeatFlag); restBefore is cumWaste of the whole before it; steps_ is stepCount;
// best_ with bestPath_ and bestTail_ stand for bestWaste, bestWasteBeforeLast and bestPlan.
// Each table is sized from the job when the run is made: the search allocates nothing.
//
// Depth first over the kept candidates of every enumerated whole, as the backtracking visits
// them. The search below a whole's turn depends only on the open parts, so a finished subtree
// is kept in the memo with its forward steps and its best completion; when the same open parts
// come back, that summary stands for the walk, as long as its steps stay within the limit.
// The steps, the plans compared and their order are those of a walk of every step.
template <typename Count>
class DistributionRun {
  public:
    explicit DistributionRun(const Job& job)
        : jobTypes_(countJobTypes(job)),
          jobParts_(countJobParts(job)),
          rule_(wholeRuleOf(job)),
          wholeCountCap_(capWholeCounts(job, jobTypes_)),
          sizes_(tableSizes(job)),
          memory_(sizes_.template bytes<Count>(jobTypes_)),
          memo_(jobTypes_, sizes_.memoEntries, memory_),
          candidateCache_(jobTypes_, sizes_.cacheRows, sizes_.listLength, memory_),
          frames_(memory_.take<Frame<Count>>(sizes_.frames)),
          ownCandidates_(memory_.take<OwnCandidateList>(sizes_.ownLists)),
          bestPath_(memory_.take<PathWholes>(sizes_.pathWholes)) {
        Frame<Count>& root = frames_[0];
        root.demand.clear();
        for (int u = 0; u < jobTypes_; ++u) {
            typeSize_[u] = job.sizes[u + 1];
            root.demand.set(u, static_cast<Count>(job.counts[u + 1]));
        }
        root.openParts = jobParts_;
        root.restBefore = 0;
    }

    SearchResult run() {
        explore(0);
        SearchResult result;
        result.wholes = bestPlan();
        result.stepLimitReached = steps_ > kStepLimit;
        result.steps = result.stepLimitReached ? kStepLimit : steps_;
        result.waste = best_.waste;
        result.wasteBeforeLast = best_.wasteBeforeLast;
        return result;
    }

  private:
    static int countJobTypes(const Job& job) {
        int types = 0;
        while (types < kTypeSlots && job.sizes[types + 1] > 0) {
            ++types;
        }
        return types;
    }

    static int countJobParts(const Job& job) {
        int parts = 0;
        for (int t = 1; t <= kTypeSlots; ++t) {
            parts += job.counts[t];
        }
        assert(parts >= 1 && parts <= kMaxParts);
        return parts;
    }

    TableSizes tableSizes(const Job& job) const {
        TableSizes sizes;
        sizes.memoEntries = static_cast<std::int32_t>(demandRows(job, kStepLimit + 2));
        sizes.cacheRows = demandRows(job, kStepLimit + 2, &wholeCountCap_);
        sizes.listLength = longestCandidateList();
        // A frame's whole holds at least one part, so the path is never deeper than the job has
        // parts; the frame after the deepest one receives the parts it leaves open.
        sizes.frames = static_cast<std::size_t>(jobParts_) + 1;
        sizes.ownLists = CandidateCache::holdsEveryRow(sizes.cacheRows, sizes.listLength)
                             ? 0
                             : static_cast<std::size_t>(jobParts_);
        sizes.pathWholes = static_cast<std::size_t>(jobParts_);
        return sizes;
    }

    // The demand rows with open parts that the job can reach, at most `most`: every count from 0
    // to the job's, or to the count's cap when `caps` are given.
    std::int64_t demandRows(const Job& job, std::int64_t most,
                            const std::array<std::uint16_t, kTypeSlots>* caps = nullptr) const {
        BoundedCount rows(most + 1);
        for (int u = 0; u < jobTypes_; ++u) {
            const std::int64_t count = job.counts[u + 1];
            rows.times(1 + (caps ? std::min<std::int64_t>(count, (*caps)[u]) : count));
        }
        return std::min(most, rows.value() - 1);
    }

    // The most pieces of each size that one whole can hold, when every piece with its loss
    // takes room; 29 otherwise. A demand row's enumeration sees no difference above these.
    static std::array<std::uint16_t, kTypeSlots> capWholeCounts(const Job& job, int jobTypes) {
        std::array<std::uint16_t, kTypeSlots> caps{};
        const WholeRule rule = wholeRuleOf(job);
        const bool everyPieceTakesRoom = jobTypes == 0 || rule.pieceLength(job.sizes[jobTypes]) > 0;
        for (int u = 0; u < jobTypes; ++u) {
            const std::int64_t step = rule.pieceLength(job.sizes[u + 1]);
            caps[u] = static_cast<std::uint16_t>(
                everyPieceTakesRoom
                    ? std::min<std::int64_t>(kMaxPiecesPerWhole, rule.capacity() / step)
                    : kMaxPiecesPerWhole);
        }
        return caps;
    }

    // A whole's candidates have ever more pieces, and no more than the whole can hold of every
    // type together.
    int longestCandidateList() const {
        int pieces = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            pieces += wholeCountCap_[u];
        }
        return std::min(pieces, kCandidateSlots);
    }

    // The turn of an enumerated whole: its candidates in order, each with its repeats and the
    // search below the parts still open after them. False when the step limit ended the run;
    // otherwise the finished subtree is in the memo at lastFinished_.
    bool explore(int depth) {
        assert(depth < jobParts_);
        Frame<Count>& f = frames_[depth];
        f.candidates = candidatesOf(depth);
        f.stepsAtTurn = steps_;
        f.hasBest = false;
        for (int k = 1; k <= f.candidates.candLast(); ++k) {
            f.candTried = k;
            if (!followCandidate(depth)) {
                return false;
            }
        }
        lastFinished_ = memo_.add(f.demand);
        memo_[lastFinished_] = summaryOf(f);
        return true;
    }

    // The candidate in use on the frame's whole, with its repeats, and then the parts still open
    // after them: a complete plan, a subtree finished before, or the search below.
    bool followCandidate(int depth) {
        Frame<Count>& f = frames_[depth];
        Frame<Count>& next = frames_[depth + 1];
        const PatternRuns pattern = jobTypesOf(f, f.candTried);
        if (!cutWithRepeats(f, pattern, next)) {
            return false;
        }
        const std::int64_t rest = rule_.rest(sizesOf(pattern));
        const PlanRests chain{f.chain * rest, (f.chain - 1) * rest};
        if (next.openParts == 0) {
            considerPlan(depth, chain, kNoSubtree);
            keepIfBest(f, chain, kNoSubtree);
            return true;
        }
        std::int32_t child = memo_.find(next.demand);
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
        keepIfBest(f, memo_[child].rests.after(chain.waste), child);
        return true;
    }

    // Forward steps: the pattern on the frame's whole, and on each following whole while the
    // counts before it hold the pattern twice. Leaves the open parts after them in `next`.
    bool cutWithRepeats(Frame<Count>& f, const PatternRuns& pattern, Frame<Count>& next) {
        next.demand = f.demand;
        f.chain = 0;
        for (bool repeat = true; repeat;) {
            if (++steps_ > kStepLimit) {
                return false;
            }
            ++f.chain;
            for (int r = 0; r < pattern.runs; ++r) {
                const int open = next.demand[pattern.type[r]];
                assert(open >= pattern.pieces[r]);  // a candidate takes only open parts
                repeat = repeat && open >= 2 * pattern.pieces[r];
                next.demand.take(pattern.type[r], pattern.pieces[r]);
            }
        }
        next.openParts = f.openParts - f.chain * f.candidates.candPieces(f.candTried);
        assert(next.openParts >= 0);
        return true;
    }

    static void keepIfBest(Frame<Count>& f, const PlanRests& completion, std::int32_t child) {
        if (!f.hasBest || completion.isBetterThan(f.best)) {
            f.hasBest = true;
            f.best = completion;
            f.bestCand = f.candTried;
            f.bestChain = f.chain;
            f.bestChild = child;
        }
    }

    // The candidate list of the frame's whole: from the cache when a row with the same counts,
    // as far as a whole can hold them, was enumerated before; in the frame's own list when the
    // cache is full. Not inlined, like considerPlan: in the recursion its locals would widen
    // the stack frame of every level of the path.
    [[gnu::noinline]] CandidateView candidatesOf(int depth) {
        Frame<Count>& f = frames_[depth];
        const CappedDemand capped = buildOpenRow(f);
        if (const std::optional<CandidateView> cached = candidateCache_.find(capped)) {
            return *cached;
        }
        EnumeratePatterns(f.row, rule_, enumerated_);
        if (const std::optional<CandidateView> kept = candidateCache_.keep(capped, enumerated_)) {
            return *kept;
        }
        return ownCandidates_[depth].keep(enumerated_);
    }

    // The open types of the frame's demand row, largest first, with their counts capped at
    // what a whole can hold; returns those counts by job type.
    CappedDemand buildOpenRow(Frame<Count>& f) const {
        CappedDemand capped;
        capped.clear();
        int slot = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            if (f.demand[u] > 0) {
                capped.set(
                    u, static_cast<std::uint8_t>(std::min<int>(f.demand[u], wholeCountCap_[u])));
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
    static PatternRuns jobTypesOf(const Frame<Count>& f, int k) {
        return f.candidates.candType(k, f.row.jobType);
    }

    std::int64_t sizesOf(const PatternRuns& pattern) const {
        std::int64_t sum = 0;
        for (int r = 0; r < pattern.runs; ++r) {
            sum += std::int64_t{typeSize_[pattern.type[r]]} * pattern.pieces[r];
        }
        return sum;
    }

    SubtreeSummary summaryOf(const Frame<Count>& f) const {
        SubtreeSummary s;
        s.steps = steps_ - f.stepsAtTurn;
        s.rests = f.best;
        s.setLink(f.bestChild, f.bestChain);
        return s;
    }

    // The pattern of a memo entry's chain: what the chain takes from the open parts, shared out
    // over its wholes.
    PatternRuns chainPattern(std::int32_t entry) const {
        const SubtreeSummary& s = memo_[entry];
        PatternRuns pattern;
        pattern.runs = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            const int taken = memo_.countOf(entry, u) -
                              (s.child() == kNoSubtree ? 0 : memo_.countOf(s.child(), u));
            if (taken > 0) {
                assert(taken % s.chain() == 0);
                pattern.type[pattern.runs] = static_cast<std::uint8_t>(u);
                pattern.pieces[pattern.runs++] = static_cast<std::uint8_t>(taken / s.chain());
            }
        }
        return pattern;
    }

    // A complete plan: the path down to frame `depth`, then the best completion of `tail`;
    // `rests` counts from the frame's whole on.
    [[gnu::noinline]] void considerPlan(int depth, const PlanRests& rests, std::int32_t tail) {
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

    void appendWholes(const PatternRuns& pattern, int chain,
                      std::vector<PatternRow>& wholes) const {
        PatternRow row{};
        int p = 0;
        for (int r = 0; r < pattern.runs; ++r) {
            for (int i = 0; i < pattern.pieces[r]; ++i) {
                row[++p] = typeSize_[pattern.type[r]];
            }
        }
        wholes.insert(wholes.end(), static_cast<std::size_t>(chain), row);
    }

    // The wholes of the best plan, written out once the search has ended.
    std::vector<PatternRow> bestPlan() const {
        int count = 0;
        for (int i = 0; i <= bestDepth_; ++i) {
            count += bestPath_[i].chain;
        }
        for (std::int32_t tail = bestTail_; tail != kNoSubtree; tail = memo_[tail].child()) {
            count += memo_[tail].chain();
        }
        assert(count <= kMaxWholes);
        std::vector<PatternRow> wholes;
        wholes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i <= bestDepth_; ++i) {
            appendWholes(bestPath_[i].pattern, bestPath_[i].chain, wholes);
        }
        for (std::int32_t tail = bestTail_; tail != kNoSubtree; tail = memo_[tail].child()) {
            appendWholes(chainPattern(tail), memo_[tail].chain(), wholes);
        }
        return wholes;
    }

    const int jobTypes_;
    const int jobParts_;
    const WholeRule rule_;
    std::array<std::int32_t, kTypeSlots> typeSize_{};
    const std::array<std::uint16_t, kTypeSlots> wholeCountCap_;
    const TableSizes sizes_;
    RunMemory memory_;
    SubtreeMemo<Count> memo_;
    CandidateCache candidateCache_;
    Frame<Count>* frames_;
    CandidateList enumerated_;         // the list of the latest enumeration
    OwnCandidateList* ownCandidates_;  // by frame, used when the cache is full
    std::int32_t steps_ = 0;
    std::int32_t lastFinished_ = kNoSubtree;

    // The best plan so far: the wholes of bestPath_ down to bestDepth_ (-1: none yet), then the
    // best completion of bestTail_.
    PlanRests best_{0, 0};
    PathWholes* bestPath_;
    int bestDepth_ = -1;
    std::int32_t bestTail_ = kNoSubtree;
};

}  // namespace

SearchResult searchBestPlan(const Job& sortedJob) {
    // The memo's rows take a byte a count where every count of the job fits in one.
    const std::int32_t mostCount =
        *std::max_element(sortedJob.counts.begin() + 1, sortedJob.counts.end());
    if (mostCount <= std::numeric_limits<std::uint8_t>::max()) {
        return DistributionRun<std::uint8_t>(sortedJob).run();
    }
    return DistributionRun<std::uint16_t>(sortedJob).run();
}

}  // namespace spaltwerk::engine
