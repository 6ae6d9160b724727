// The solver module's entry point, called from the page's second worker once the window's plan
// is on screen: a C function on UTF-8 texts that answers with a JSON document
// (minimum_results.h).

#include "entry_answer.h"
#include "minimum_results.h"

extern "C" {

const char* spaltwerk_minimum(const char* jobText, const char* languageCode, const char* date) {
    return spaltwerk::web::answered(
        [&] { return spaltwerk::web::minimumResult(jobText, languageCode, date); });
}

}  // extern "C"
