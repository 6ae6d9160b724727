/*
 * Reads the typed entry fields into a Job and decides whether the search can take it. readJob
 * converts the texts; checkAndSortJob then runs its checks in a fixed order, so a job with several
 * faults gets the first matching rejection, and nullopt means accepted. Midway it sorts the job in
 * place, because the check on pieces per whole walks the sizes from the smallest up.
 */
#include <spaltwerk/engine/job.h>

#include <utility>

namespace spaltwerk::engine {

namespace {

bool nothingEntered(const Job& job) {
    for (int t = 1; t <= kTypeSlots; ++t) {
        if (job.sizes[t] >= 1 && job.counts[t] >= 1) {
            return false;
        }
    }
    return true;
}

// Once nothingEntered has passed, some size is at least 1, so a whole of 1 or less, a blank one
// included, is refused here too.
bool partNotSmallerThanWhole(const Job& job) {
    for (int t = 1; t <= kTypeSlots; ++t) {
        if (job.sizes[t] >= job.wholeSize) {
            return true;
        }
    }
    return false;
}

// Every slot must be either empty (size 0, count 0) or complete (size >= 1, count >= 1).
// A negative size or count can only be pasted; it is refused here so that the counts of an
// accepted job really bound the number of parts.
bool incompletePair(const Job& job) {
    for (int t = 1; t <= kTypeSlots; ++t) {
        const bool empty = job.sizes[t] == 0 && job.counts[t] == 0;
        const bool complete = job.sizes[t] >= 1 && job.counts[t] >= 1;
        if (!empty && !complete) {
            return true;
        }
    }
    return false;
}

// On the sorted job: whether the 29 smallest pieces together are shorter than the whole.
bool tooManyPiecesPerWhole(const Job& job) {
    std::int64_t taken = 0;
    std::int64_t length = 0;
    for (int t = kTypeSlots; t >= 1; --t) {
        if (job.sizes[t] >= 1) {
            // Room left among the 29: with 20 pieces of 10 and 20 of 30, the first slot gives 20
            // and the next only 9, so length is 200 + 270 = 470 and a whole of 1000 is refused.
            std::int64_t take = kMaxPiecesPerWhole - taken;
            if (job.counts[t] >= take) {
                taken = kMaxPiecesPerWhole;
            } else {
                take = job.counts[t];
                taken += job.counts[t];
            }
            length += std::int64_t{job.sizes[t]} * take;
        }
    }
    return taken == kMaxPiecesPerWhole && length < job.wholeSize;
}

bool tooManyParts(const Job& job) {
    // Summed in 64 bits, since a single count may already be near the 32-bit maximum.
    std::int64_t sum = 0;
    for (int t = 1; t <= kTypeSlots; ++t) {
        sum += job.counts[t];
    }
    return sum > kMaxParts;
}

bool duplicateSize(const Job& job) {
    for (int i = 1; i < kTypeSlots; ++i) {
        // Empty slots share size 0 and must not count as duplicates of each other.
        if (job.sizes[i] < 1) {
            continue;
        }
        for (int j = i + 1; j <= kTypeSlots; ++j) {
            if (job.sizes[j] == job.sizes[i]) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The reading order decides which field is reported when several are wrong, as readField throws at
// the first text that is no number.
Job readJob(const JobFields& fields) {
    Job job;
    for (int k : kGridNumbers) {
        job.sizes[k] = readField(fields, sizeFieldName(k));
    }
    job.wholeSize = readField(fields, kWholeSizeField);
    job.lossPerCut = readField(fields, kLossPerCutField);
    for (int k : kGridNumbers) {
        job.counts[k] = readField(fields, countFieldName(k));
    }
    return job;
}

std::optional<Rejection> checkAndSortJob(Job& job) {
    if (nothingEntered(job)) {
        return Rejection::NothingEntered;
    }
    if (partNotSmallerThanWhole(job)) {
        return Rejection::PartNotSmallerThanWhole;
    }
    if (incompletePair(job)) {
        return Rejection::IncompletePair;
    }
    // Also moves the empty slots behind the filled ones; countJobTypes in the search stops at the
    // first empty slot.
    sortDemandRow(job.sizes, job.counts);
    if (tooManyPiecesPerWhole(job)) {
        return Rejection::TooManyPiecesPerWhole;
    }
    if (tooManyParts(job)) {
        return Rejection::TooManyParts;
    }
    if (duplicateSize(job)) {
        return Rejection::DuplicateSize;
    }
    return std::nullopt;
}

void sortDemandRow(DemandRow& sizes, DemandRow& counts) {
    for (int pass = 1; pass <= kTypeSlots; ++pass) {
        for (int t = 1; t < kTypeSlots; ++t) {
            if (sizes[t + 1] > sizes[t]) {
                std::swap(sizes[t], sizes[t + 1]);
                std::swap(counts[t], counts[t + 1]);
            }
        }
    }
}

}  // namespace spaltwerk::engine
