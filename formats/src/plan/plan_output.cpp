/*
 * Copies a typed job into the form the documents print, leaving out the grid rows that are empty.
 */
#include <spaltwerk/formats/plan_output.h>

#include <spaltwerk/engine/job_fields.h>

namespace spaltwerk::formats {

JobOutput jobOutputOf(const engine::Job& typedJob, std::string_view text) {
    JobOutput job;
    job.wholeSize = typedJob.wholeSize;
    job.lossPerCut = typedJob.lossPerCut;
    job.text = text;
    for (const int k : engine::kGridNumbers) {
        // A row with only a size or only a count stays, so half-filled input still shows.
        if (typedJob.sizes[k] != 0 || typedJob.counts[k] != 0) {
            job.parts.push_back({k, typedJob.sizes[k], typedJob.counts[k]});
        }
    }
    return job;
}

}  // namespace spaltwerk::formats
