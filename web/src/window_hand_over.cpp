/*
 * Carries a calculated plan from the engine's module to the solver's as JSON text and rebuilds it
 * there. The writer puts down the job as typed, the pieces of each whole and the search's figures.
 * The reader takes nothing on its word: it checks the form and range of each value, runs the job
 * through the engine's own check, and counts the wholes against the job's demand. Only then is the
 * plan made anew from the piece sizes, and a failure at any step gives no plan at all.
 */
#include "window_hand_over.h"

#include <cstdint>
#include <limits>
#include <map>

#include <spaltwerk/engine/plan.h>
#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::web {

namespace {

// Types are numbered from 1, so slot 0 is left out and type t lies at index t - 1 of the array,
// which readSlots() reverses.
json slotsOf(const engine::DemandRow& row) {
    return std::vector<std::int32_t>(row.begin() + 1, row.end());
}

std::optional<std::int32_t> int32Of(const json& value) {
    // Unsigned is asked first because is_number_integer() also holds for unsigned values, and a
    // very large one read as signed would change its value. 2147483647 passes, 2147483648 does
    // not, and a number with a fraction part such as 3.0 matches neither branch.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

bool readInt32(const json& object, const char* key, std::int32_t& into) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return false;
    }
    const std::optional<std::int32_t> number = int32Of(*found);
    if (number) {
        into = *number;
    }
    return number.has_value();
}

// The array must have exactly kTypeSlots entries, unused slots included. A bad entry leaves the
// earlier ones already written to into, so the caller has to drop the row on false.
bool readSlots(const json& object, const char* key, engine::DemandRow& into) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array() || found->size() != engine::kTypeSlots) {
        return false;
    }
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        const std::optional<std::int32_t> number = int32Of((*found)[static_cast<std::size_t>(t - 1)]);
        if (!number) {
            return false;
        }
        into[static_cast<std::size_t>(t)] = *number;
    }
    return true;
}

// The wholes, where each fits the job's whole and together they hold exactly its pieces; the
// work stops at the first piece too many, so a long list costs no more than the job's parts.
std::optional<std::vector<engine::PieceSizes>> planWholesOf(const json& given,
                                                            const engine::Job& sortedJob) {
    const auto found = given.find("wholes");
    if (found == given.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::map<std::int32_t, std::int64_t> left;
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        // Slots without a size or a count demand nothing. Equal sizes add up: 300 four times in
        // one slot and twice in another make left[300] 6, summed in 64 bits so that large counts
        // do not overflow.
        if (sortedJob.sizes[t] >= 1 && sortedJob.counts[t] >= 1) {
            left[sortedJob.sizes[t]] += sortedJob.counts[t];
        }
    }
    const engine::WholeRule rule = engine::wholeRuleOf(sortedJob);
    std::vector<engine::PieceSizes> wholes;
    for (const json& whole : *found) {
        if (!whole.is_array()) {
            return std::nullopt;
        }
        engine::PieceSizes& sizes = wholes.emplace_back();
        for (const json& piece : whole) {
            const std::optional<std::int32_t> size = int32Of(piece);
            const auto demand = size ? left.find(*size) : left.end();
            // A value that is no int32, a size the job does not have and a size already used up
            // all end here, so the count below never falls under zero.
            if (demand == left.end() || demand->second == 0) {
                return std::nullopt;
            }
            --demand->second;
            sizes.push_back(*size);
        }
        if (!rule.fitsPieces(sizes)) {
            return std::nullopt;
        }
    }
    // Pieces too many were caught above; this catches too few. With a demand of 6 and 5 pieces
    // placed, 1 is left and the plan is refused.
    for (const auto& [size, count] : left) {
        if (count != 0) {
            return std::nullopt;
        }
    }
    return wholes;
}

}  // namespace

json windowHandOver(const formats::WindowRun& run) {
    const engine::Calculation& calculation = run.calculation;
    const engine::Job& typed = calculation.job.typed;
    return {{"wholeSize", typed.wholeSize},
            {"lossPerCut", typed.lossPerCut},
            {"sizes", slotsOf(typed.sizes)},
            {"counts", slotsOf(typed.counts)},
            {"text", run.job.text},
            {"wholes", engine::pieceSizesOf(calculation.plan)},
            {"steps", calculation.stats.steps},
            {"limitHit", calculation.stats.stepLimitReached}};
}

std::optional<HandedOverPlan> readWindowHandOver(std::string_view text) {
    // With false as the last argument, parse() gives a discarded value for malformed text instead
    // of throwing, and is_object() is false for that too.
    const json given = json::parse(text.begin(), text.end(), nullptr, false);
    if (!given.is_object()) {
        return std::nullopt;
    }
    HandedOverPlan handed;
    engine::Calculation& calculation = handed.calculation;
    engine::Job& typed = calculation.job.typed;
    const auto printText = given.find("text");
    const auto limitHit = given.find("limitHit");
    // The order matters: each iterator is compared with end() before it is dereferenced, and ||
    // stops at the first failure.
    if (!readInt32(given, "wholeSize", typed.wholeSize) ||
        !readInt32(given, "lossPerCut", typed.lossPerCut) ||
        !readSlots(given, "sizes", typed.sizes) || !readSlots(given, "counts", typed.counts) ||
        !readInt32(given, "steps", calculation.stats.steps) || printText == given.end() ||
        !printText->is_string() || limitHit == given.end() || !limitHit->is_boolean()) {
        return std::nullopt;
    }
    // checkAndSortJob() works on its argument in place, so it gets a copy and the typed job keeps
    // the order of its slots.
    calculation.job.sorted = typed;
    if (engine::checkAndSortJob(calculation.job.sorted)) {
        return std::nullopt;
    }
    const std::optional<std::vector<engine::PieceSizes>> wholes =
        planWholesOf(given, calculation.job.sorted);
    if (!wholes) {
        return std::nullopt;
    }
    calculation.plan = engine::makePlan(typed, *wholes);
    calculation.stats.stepLimitReached = limitHit->get<bool>();
    handed.printText = printText->get<std::string>();
    return handed;
}

}  // namespace spaltwerk::web
