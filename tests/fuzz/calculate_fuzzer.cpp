// Fuzzes a whole Calculate. The input is read as a job file, NAME=TEXT a line, once strictly as
// spaltwerk-batch reads it and once leniently: every line that names an entry field sets it,
// whatever else the bytes hold. The dictionary biases the texts toward digits, blanks, signs
// and numbers at the edges of the 32-bit range. Every accepted job's plan is checked against
// the job: it places exactly the job's parts, at most 29 to a whole, and a second Calculate
// reports the same.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/formats/job_file.h>

namespace {

using namespace spaltwerk::engine;

JobFields leniently(std::string_view content) {
    JobFields fields = JobFields::blank();
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && JobFields::indexOf(line.substr(0, equals))) {
            fields.setText(line.substr(0, equals), std::string(line.substr(equals + 1)));
        }
    }
    return fields;
}

void checkPlan(const PlanTable& planTable, const JobFields& fields) {
    std::map<std::int32_t, std::int64_t> parts;
    for (int k : kGridNumbers) {
        parts[readField(fields, sizeFieldName(k))] += readField(fields, countFieldName(k));
    }
    parts.erase(0);
    std::map<std::int32_t, std::int64_t> placed;
    for (int w = 1; w <= kMaxWholes && planTable[w].pattern[1] > 0; ++w) {
        int pieces = 0;
        for (int p = 1; p <= kPositions && planTable[w].pattern[p] > 0; ++p) {
            ++placed[planTable[w].pattern[p]];
            ++pieces;
        }
        if (pieces > 29) {
            std::abort();
        }
    }
    if (placed != parts) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(bytes), size);
    try {
        spaltwerk::formats::parseJobFile(content);
    } catch (const spaltwerk::formats::JobFileError&) {
        // refused with a message, as spaltwerk-batch does
    }

    const JobFields fields = leniently(content);
    PlanTable planTable;
    Calculation first;
    try {
        first = calculate(fields, planTable);
    } catch (const ConversionError&) {
        return 0;  // a text that is no whole number: refused before any search
    }
    if (first.rejection) {
        return 0;
    }
    checkPlan(planTable, fields);
    if (calculate(fields, planTable).lines != first.lines) {
        std::abort();
    }
    return 0;
}
