#pragma once

#include <cstdint>
#include <span>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/limits.h>

namespace spaltwerk::engine {

// What one whole may hold: its pieces, each taking its size and one loss for the cut after it,
// together within the whole less its trim plus one loss, since the last piece needs no cut; at
// most maxPieces of them (the window's 29). A whole's rest is its size less its pieces' sizes:
// the trim and the losses of its cuts are part of the rest. Sums in 64 bits; the loss may be
// negative in the window's jobs.
struct WholeRule {
    std::int64_t wholeSize = 0;
    std::int64_t lossPerCut = 0;
    std::int64_t trim = 0;  // cut off the start of the whole, its cut included
    std::int64_t maxPieces = kMaxPiecesPerWhole;

    // The room that the pieces' lengths share.
    constexpr std::int64_t capacity() const { return wholeSize - trim + lossPerCut; }
    // The room one piece takes: its size and its cut.
    constexpr std::int64_t pieceLength(std::int64_t size) const { return size + lossPerCut; }
    // Whether pieces whose lengths add up to length fit into one whole.
    constexpr bool fits(std::int64_t length, std::int64_t pieces) const {
        return pieces >= 1 && pieces <= maxPieces && length <= capacity();
    }
    // The rest of a whole whose pieces' sizes add up to sizes.
    constexpr std::int64_t rest(std::int64_t sizes) const { return wholeSize - sizes; }
    // What is left of a whole after the trim, its pieces and the cuts between them: the rest
    // less the trim and the losses between the pieces. A remnant is cut off it with one more cut.
    constexpr std::int64_t leftover(std::int64_t sizes, std::int64_t pieces) const {
        return wholeSize - trim - sizes - (pieces > 0 ? pieces - 1 : 0) * lossPerCut;
    }

    // The same for the pieces of one whole, given by their sizes.
    bool fitsPieces(std::span<const std::int32_t> sizes) const;
    std::int64_t restOf(std::span<const std::int32_t> sizes) const;
};

constexpr WholeRule wholeRuleOf(const Job& job) {
    return {job.wholeSize, job.lossPerCut};
}

}  // namespace spaltwerk::engine
