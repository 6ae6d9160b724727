// The solver plugin's one entry, so that a program can open the plugin with dlopen without
// linking the solver libraries. The window's job crosses in plain C types, its arrays indexed
// from 1 as the engine's. A cut list crosses as the C++ model itself, so that a field of the
// model needs no second copy here: the plugin is built with its program, and the loader takes
// only a plugin of the same build key (compiler, version and the model's headers).
#pragma once

#include <stdint.h>

#include <optional>

#include <spaltwerk/minimum/cut_list_solver.h>

extern "C" {

#define SPALTWERK_MINIMUM_ABI_VERSION 5
#define SPALTWERK_MINIMUM_ENTRY "spaltwerk_minimum_entry"
#define SPALTWERK_MINIMUM_PLUGIN_FILE "spaltwerk-minimum.so"

enum { kSpaltwerkMinimumSlots = 30, kSpaltwerkMinimumWholes = 1024 };

/* The piece sizes of one whole at positions 1..30, largest first, 0 after the last. */
typedef struct SpaltwerkMinimumWhole {
    int32_t pieces[kSpaltwerkMinimumSlots + 1];
} SpaltwerkMinimumWhole;

/* An accepted job, as typed (slot k the fields TM<k> and AM<k>) and sorted, and a valid plan of
   it to fall back on (may be empty). */
typedef struct SpaltwerkMinimumJob {
    int32_t wholeSize;
    int32_t lossPerCut;
    int32_t typedSizes[kSpaltwerkMinimumSlots + 1];
    int32_t typedCounts[kSpaltwerkMinimumSlots + 1];
    int32_t sizes[kSpaltwerkMinimumSlots + 1];
    int32_t counts[kSpaltwerkMinimumSlots + 1];
    int32_t fallbackWholes;
    const SpaltwerkMinimumWhole* fallback; /* fallbackWholes entries */
} SpaltwerkMinimumJob;

typedef struct SpaltwerkMinimumResult {
    int32_t wholeCount;
    int32_t lowerBound;
    int32_t proven;                                            /* 1: no plan has fewer wholes */
    SpaltwerkMinimumWhole wholes[kSpaltwerkMinimumWholes + 1]; /* 1..wholeCount, report order */
} SpaltwerkMinimumResult;

/* Each function returns 0 on success, else nonzero with nothing written. planCutList writes
   minimum::solveCutList's outcome within the limits into the caller's object, and returns 2 where the solver's
   plan broke a rule of the cut list. */
typedef struct SpaltwerkMinimumApi {
    int32_t abiVersion;
    const char* buildKey; /* SPALTWERK_PLUGIN_BUILD_KEY of the plugin's build */
    int (*findMinimumPlan)(const SpaltwerkMinimumJob* job, SpaltwerkMinimumResult* result);
    int (*findLowerBound)(const SpaltwerkMinimumJob* job, int32_t* lowerBound);
    int (*planCutList)(const spaltwerk::engine::CheckedCutList* cutList,
                       const spaltwerk::minimum::WorkLimits* limits,
                       std::optional<spaltwerk::minimum::CutListOutcome>* outcome);
} SpaltwerkMinimumApi;

typedef const SpaltwerkMinimumApi* (*SpaltwerkMinimumEntry)(void);

const SpaltwerkMinimumApi* spaltwerk_minimum_entry(void);
}
