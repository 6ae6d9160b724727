#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/limits.h>
#include <spaltwerk/engine/messages.h>

namespace spaltwerk::engine {

// Part sizes or counts by type slot 1..30 (index 0 unused).
using DemandRow = std::array<std::int32_t, kTypeSlots + 1>;

// The job as typed: type slot k holds the fields TM<k> and AM<k>; slots 10 and 20..30 stay 0.
struct Job {
    std::int32_t wholeSize = 0;
    std::int32_t lossPerCut = 0;
    DemandRow sizes{};
    DemandRow counts{};
};

// A job as typed and as checked and sorted for the searches. Only the sorted job of an accepted
// job is complete: a refused job's checks stop where one fails.
struct CheckedJob {
    Job typed;
    Job sorted;
};

// Reads the fields in the order TM1..TM19, Groesse, Verlustname, AM1..AM19.
// Throws ConversionError at the first given text that is no whole number.
Job readJob(const JobFields& fields);

// Runs the six checks in their order, sorting the job by size between checks 3 and 4.
// Returns the first check that fails; the job is sorted when checks 1 to 3 pass.
std::optional<Rejection> checkAndSortJob(Job& job);

// Largest size first, each count moving with its size; equal sizes keep their order and empty
// slots go to the end.
void sortDemandRow(DemandRow& sizes, DemandRow& counts);

}  // namespace spaltwerk::engine
