/*
 * Copies the job and the print text into the plan table by grid number, so it needs the job from
 * before checkAndSortJob reorders the slots.
 */
#include <spaltwerk/engine/job_values.h>

namespace spaltwerk::engine {

void storeJobValues(const Job& typedJob, const std::string& printText, PlanTable& planTable) {
    planTable.setPrintText(printText);
    planTable[kWholeSizeRecord].jobValue = typedJob.wholeSize;
    planTable[kLossPerCutRecord].jobValue = typedJob.lossPerCut;
    for (int k : kGridNumbers) {
        planTable[sizeRecord(k)].jobValue = typedJob.sizes[k];
        planTable[countRecord(k)].jobValue = typedJob.counts[k];
    }
}

}  // namespace spaltwerk::engine
