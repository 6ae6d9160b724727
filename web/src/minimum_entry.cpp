// The solver module's entry points, called from the page's solver workers: the fewest wholes
// for the window's plan once it is on screen, and the cut list's plan and files. C functions on
// UTF-8 texts, each answering with a JSON document (minimum_results.h, cut_list_results.h).

#include "cut_list_results.h"
#include "entry_answer.h"
#include "minimum_results.h"

extern "C" {

const char* spaltwerk_minimum(const char* handOver, const char* languageCode, const char* date) {
    return spaltwerk::web::answered(
        [&] { return spaltwerk::web::minimumResult(handOver, languageCode, date); });
}

const char* spaltwerk_cut_list(const char* jobJson, const char* fileName, const char* languageCode,
                               const char* date, const char* rackFrom, const char* rackAdded) {
    return spaltwerk::web::answered([&] {
        return spaltwerk::web::cutListResult(jobJson, fileName, languageCode, date, rackFrom,
                                             rackAdded);
    });
}

const char* spaltwerk_cut_list_files(const char* content, const char* kind, const char* fileName,
                                     const char* languageCode) {
    return spaltwerk::web::answered(
        [&] { return spaltwerk::web::cutListFiles(content, kind, fileName, languageCode); });
}

}  // extern "C"
