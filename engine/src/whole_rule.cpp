/*
 * Sums piece sizes for the rule of a whole: with the loss of each piece to test the fit, but bare
 * to get the rest.
 */
#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::engine {

bool WholeRule::fitsPieces(std::span<const std::int32_t> sizes) const {
    std::int64_t length = 0;
    for (const std::int32_t size : sizes) {
        length += pieceLength(size);
    }
    return fits(length, static_cast<std::int64_t>(sizes.size()));
}

std::int64_t WholeRule::restOf(std::span<const std::int32_t> sizes) const {
    std::int64_t sum = 0;
    for (const std::int32_t size : sizes) {
        sum += size;
    }
    return rest(sum);
}

}  // namespace spaltwerk::engine
