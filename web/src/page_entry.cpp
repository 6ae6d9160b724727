// The engine module's entry points, called from the page's worker: C functions on UTF-8 texts,
// each answering with a JSON document (page_results.h).

#include "entry_answer.h"
#include "page_results.h"

extern "C" {

const char* spaltwerk_calculate(const char* jobText, const char* languageCode, const char* date) {
    return spaltwerk::web::answered(
        [&] { return spaltwerk::web::calculationResult(jobText, languageCode, date); });
}

const char* spaltwerk_read_job(const char* jobText) {
    return spaltwerk::web::answered([&] { return spaltwerk::web::jobFields(jobText); });
}

const char* spaltwerk_version() {
    return spaltwerk::web::answered([] { return spaltwerk::web::versionResult(); });
}

}  // extern "C"
