/* The solver plugin's one entry, in plain C types, so that a program can open the plugin with
   dlopen without linking the solver libraries. The window's job's arrays are indexed from 1, as
   the engine's; a cut list's from 0, as its stock and part types are named everywhere. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SPALTWERK_MINIMUM_ABI_VERSION 3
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

/* A cut list that the checks accept, as the solver needs it: lengths and costs in thousandths. */
typedef struct SpaltwerkCutListStock {
    int64_t size;
    int64_t count; /* -1: as many as needed */
    int64_t cost;
} SpaltwerkCutListStock;

typedef struct SpaltwerkCutListPart {
    int64_t size;
    int64_t count;
} SpaltwerkCutListPart;

typedef struct SpaltwerkCutList {
    int64_t lossPerCut;
    int64_t trim;
    int32_t stockTypes;
    const SpaltwerkCutListStock* stock;
    int32_t partTypes;
    const SpaltwerkCutListPart* parts;
} SpaltwerkCutList;

/* The plugin's answer for a cut list, in arrays the plugin allocates and releaseCutListPlan
   frees. planned: the wholes, whole w cut from stock type wholeStock[w], its pieces the part
   types pieces[wholeStart[w]] up to before pieces[wholeStart[w + 1]]. Else the stock ran short:
   leftOverCount part types leftOverParts with leftOverCounts pieces left over; proven then says
   that no plan holds them all. */
typedef struct SpaltwerkCutListPlan {
    int32_t planned;
    int32_t proven; /* planned: cost == lowerBound */
    int64_t cost;
    int64_t lowerBound;
    int32_t wholeCount;
    int32_t* wholeStock;
    int32_t* wholeStart; /* wholeCount + 1 entries */
    int32_t* pieces;
    int32_t leftOverCount;
    int32_t* leftOverParts;
    int64_t* leftOverCounts;
} SpaltwerkCutListPlan;

/* Each function returns 0 on success, else nonzero with nothing written. */
typedef struct SpaltwerkMinimumApi {
    int32_t abiVersion;
    int (*findMinimumPlan)(const SpaltwerkMinimumJob* job, SpaltwerkMinimumResult* result);
    int (*findLowerBound)(const SpaltwerkMinimumJob* job, int32_t* lowerBound);
    int (*planCutList)(const SpaltwerkCutList* cutList, SpaltwerkCutListPlan* plan);
    void (*releaseCutListPlan)(SpaltwerkCutListPlan* plan);
} SpaltwerkMinimumApi;

typedef const SpaltwerkMinimumApi* (*SpaltwerkMinimumEntry)(void);

const SpaltwerkMinimumApi* spaltwerk_minimum_entry(void);

#ifdef __cplusplus
}
#endif
