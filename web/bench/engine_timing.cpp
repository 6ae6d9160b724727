// The engine's Calculate timed inside WebAssembly, for the page's benchmark (tests/web/bench.mjs):
// a job file's text to its calculation, as every front end goes, without the module's diagram,
// printout and JSON, and without the crossing into JavaScript.

#include <algorithm>
#include <chrono>
#include <vector>

#include <spaltwerk/formats/window_run.h>

extern "C" {

// The median of runs Calculates of the job, in milliseconds; a negative number for a job file
// that cannot be read or a field that is no whole number.
double spaltwerk_calculate_milliseconds(const char* jobText, int runs) {
    using namespace spaltwerk;
    try {
        std::vector<double> times;
        for (int run = 0; run < std::max(runs, 1); ++run) {
            const auto start = std::chrono::steady_clock::now();
            const formats::WindowRun calculated = formats::calculateJobFile(jobText, "");
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    } catch (...) {
        return -1;
    }
}

}  // extern "C"
