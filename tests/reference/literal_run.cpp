/*
 * Looks for the cutting plan with the least waste by depth-first search with backtracking, run as
 * a state machine over one WorkingTables. searchBestPlan loads the job into row 1, and
 * runDistribution calls one function per phase, each returning the next phase. forward fixes a
 * pattern on a whole and passes the remaining demand to the next row; once no demand is left,
 * complete judges the plan and backtrack returns to an earlier whole with an untried candidate.
 * The search ends when there is none or the step limit is passed.
 */
#include "literal_run.h"

#include <memory>

#include "literal_enumeration.h"

namespace spaltwerk::reference {

namespace {

enum class Phase { Turn, Choice, Forward, Completion, Backtrack, End };

// The carry row hands a whole's demand and candidates to forward, which moves on to the next whole
// before unpacking them.
void copyRowToCarry(WorkingTables& tb, int w) {
    tb.demandSize[kCarryRow] = tb.demandSize[w];
    tb.demandCount[kCarryRow] = tb.demandCount[w];
    tb.candSize[kCarryRow] = tb.candSize[w];
    tb.candType[kCarryRow] = tb.candType[w];
}

void copyCarryToRow(WorkingTables& tb, int w) {
    tb.demandSize[w] = tb.demandSize[kCarryRow];
    tb.demandCount[w] = tb.demandCount[kCarryRow];
    tb.candSize[w] = tb.candSize[kCarryRow];
    tb.candType[w] = tb.candType[kCarryRow];
}

// Steps 1 to 4: sort the whole's demand row and enumerate it, or find the plan complete.
Phase turn(WorkingTables& tb) {
    const int w = tb.curWhole;
    sortDemandRow(tb.demandSize[w], tb.demandCount[w]);
    tb.lastType = 0;
    for (int t = 1; t <= kTypeSlots; ++t) {
        if (tb.demandSize[w][t] > 0) {
            tb.lastType = t;
        }
    }
    if (tb.demandSize[w][1] <= 0) {
        return Phase::Completion;
    }
    EnumeratePatterns(tb);
    tb.repeatFlag[w] = 0;
    return Phase::Choice;
}

// Steps 5 to 7: take the next candidate of the whole, or its predecessor's for a repeat.
Phase choose(WorkingTables& tb) {
    const int w = tb.curWhole;
    copyRowToCarry(tb, w);
    tb.savedCandLast = tb.candLast[w];
    if (tb.repeatFlag[w] == 1) {
        tb.candTried[w] = tb.candTried[tb.prevWhole];
    } else {
        ++tb.candTried[w];
    }
    tb.candIndex = tb.candTried[w];
    tb.patSize = tb.candSize[w][tb.candIndex];
    return Phase::Forward;
}

// Steps 8 to 16: fix the pattern on the whole and carry the remaining demand to the next one.
Phase forward(WorkingTables& tb) {
    tb.prevWhole = tb.curWhole;
    std::int64_t pieceSum = 0;
    for (int p = 1; p <= kPositions; ++p) {
        pieceSum += tb.patSize[p];
    }
    if (pieceSum > 0) {
        const int prev = tb.prevWhole;
        // Cut losses count as waste here. Wholes of 1000 carrying 800 and then 900 give running
        // totals of 200 and 300.
        tb.cumWaste[prev] = tb.wholeSize - pieceSum + (prev >= 2 ? tb.cumWaste[prev - 1] : 0);
    }

    const int w = ++tb.curWhole;
    copyCarryToRow(tb, w);
    tb.candLast[w] = tb.savedCandLast;
    tb.repeatFlag[w] = 1;

    ++tb.stepCount;
    if (tb.stepCount > kStepLimit) {
        return Phase::End;
    }

    tb.repeatBudget = tb.demandCount[w];
    for (int p = 1; p <= kPositions; ++p) {
        tb.planPattern[tb.prevWhole][p] = tb.candSize[w][tb.candIndex][p];
        tb.patType[p] = tb.candType[w][tb.candIndex][p];
    }
    for (int p = 1; p <= kPositions && tb.patType[p] > 0; ++p) {
        const int t = tb.patType[p];
        --tb.demandCount[w][t];
        // Two units go per piece because the demand must cover the pattern a second time. With two
        // pieces of a type, a count of 4 falls to 2 and 0 and the repeat stands; a count of 3
        // falls to 1 and -1 and clears the flag.
        if (tb.repeatBudget[t] >= 0) {
            tb.repeatBudget[t] -= 2;
        }
        if (tb.repeatBudget[t] < 0) {
            tb.repeatFlag[w] = 0;
        }
        if (tb.demandCount[w][t] <= 0) {
            tb.demandCount[w][t] = 0;
            tb.demandSize[w][t] = 0;
        }
    }

    // A repeat skips sorting and enumeration. No slot the pattern uses has run empty then, so the
    // slot numbers in the copied candidates still match the row.
    if (tb.repeatFlag[w] == 1) {
        return Phase::Choice;
    }
    tb.candSize[w] = CandidateBlock{};
    // OfferPattern reads these counts to find a free slot, so the previous whole's must not
    // remain.
    tb.candPieces.fill(0);
    return Phase::Turn;
}

// Steps 17 to 20: judge the complete plan; fewest wholes, then the largest last rest, wins.
Phase complete(WorkingTables& tb) {
    const std::int64_t total = tb.cumWaste[tb.prevWhole];
    const std::int64_t beforeLast = tb.cumWaste[tb.prevWhole - 1];
    // At equal totals of 300, a plan with 50 before the last whole leaves 250 on it and beats one
    // with 100, which leaves 200. On a full tie the plan found earlier stays.
    if (total < tb.bestWaste || (total == tb.bestWaste && beforeLast < tb.bestWasteBeforeLast)) {
        for (int w = 1; w <= kMaxWholes; ++w) {
            tb.bestPlan[w] = tb.planPattern[w];
        }
        tb.bestWaste = total;
        tb.bestWasteBeforeLast = beforeLast;
    }
    return Phase::Backtrack;
}

// Steps 21 to 24: vary the latest enumerated whole that has an untried candidate.
Phase backtrack(WorkingTables& tb) {
    int k = 0;
    for (;;) {
        if (tb.curWhole <= 1) {
            return Phase::End;
        }
        const int w = --tb.curWhole;
        k = tb.candTried[w] + 1;
        // Repeats are passed over because they follow their predecessor's choice.
        if (k <= tb.candLast[w] && tb.repeatFlag[w] != 1) {
            break;
        }
    }
    const int w = tb.curWhole;
    // Rows of the abandoned plan would otherwise linger behind a shorter new one, and choose
    // counts up from candTried, which must restart at 0 for later wholes. The new index for w is
    // therefore set after this loop.
    for (int v = w; v <= kMaxWholes; ++v) {
        tb.planPattern[v].fill(0);
        tb.candTried[v] = 0;
    }
    // Row w still holds the demand from before its own pattern, because forward subtracts in the
    // row after it, so nothing has to be put back.
    copyRowToCarry(tb, w);
    tb.savedCandLast = tb.candLast[w];
    tb.candTried[w] = k;
    tb.candIndex = k;
    tb.patSize = tb.candSize[w][k];
    return Phase::Forward;
}

}  // namespace

RunOutcome runDistribution(WorkingTables& tb) {
    Phase phase = Phase::Turn;
    for (;;) {
        switch (phase) {
            case Phase::Turn:
                phase = turn(tb);
                break;
            case Phase::Choice:
                phase = choose(tb);
                break;
            case Phase::Forward:
                phase = forward(tb);
                break;
            case Phase::Completion:
                phase = complete(tb);
                break;
            case Phase::Backtrack:
                phase = backtrack(tb);
                break;
            case Phase::End:
                return RunOutcome{tb.stepCount > kStepLimit};
        }
    }
}

engine::SearchResult searchBestPlan(const engine::Job& sortedJob) {
    auto tables = std::make_unique<WorkingTables>();
    tables->wholeSize = sortedJob.wholeSize;
    tables->lossPerCut = sortedJob.lossPerCut;
    tables->demandSize[1] = sortedJob.sizes;
    tables->demandCount[1] = sortedJob.counts;
    tables->curWhole = 1;
    const RunOutcome outcome = runDistribution(*tables);
    engine::SearchResult result;
    // Every row of bestPlan up to the last that holds anything, so that a row left empty
    // between wholes shows.
    int lastRow = kMaxWholes;
    while (lastRow > 0 && tables->bestPlan[lastRow] == PatternRow{}) {
        --lastRow;
    }
    result.wholes.assign(tables->bestPlan.begin() + 1, tables->bestPlan.begin() + lastRow + 1);
    result.stepLimitReached = outcome.stepLimitReached;
    // The counter stands at kStepLimit + 1 when the limit ends the run, so it is capped here; the
    // best plan found up to then is still returned.
    result.steps = outcome.stepLimitReached ? kStepLimit : tables->stepCount;
    result.waste = tables->bestWaste;
    result.wasteBeforeLast = tables->bestWasteBeforeLast;
    return result;
}

}  // namespace spaltwerk::reference
