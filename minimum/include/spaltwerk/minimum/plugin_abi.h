/* The solver plugin's one entry, in plain C types, so that a program can open the plugin with
   dlopen without linking the solver libraries. Every array is indexed from 1, as the engine's. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SPALTWERK_MINIMUM_ABI_VERSION 2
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

/* Each function returns 0 on success, else nonzero with nothing written. */
typedef struct SpaltwerkMinimumApi {
    int32_t abiVersion;
    int (*findMinimumPlan)(const SpaltwerkMinimumJob* job, SpaltwerkMinimumResult* result);
    int (*findLowerBound)(const SpaltwerkMinimumJob* job, int32_t* lowerBound);
} SpaltwerkMinimumApi;

typedef const SpaltwerkMinimumApi* (*SpaltwerkMinimumEntry)(void);

const SpaltwerkMinimumApi* spaltwerk_minimum_entry(void);

#ifdef __cplusplus
}
#endif
