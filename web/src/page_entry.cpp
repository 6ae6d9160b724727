// The module's entry points, called from the page's worker: C functions on UTF-8 texts, each
// answering with a JSON document that stays valid until the next call. Nothing may escape into
// the script: an error of the program itself is answered too.

#include <string>

#include "page_results.h"

namespace {

std::string answer;

template <typename Compute>
const char* answered(const Compute& compute) {
    try {
        answer = compute();
    } catch (...) {
        answer = R"({"result":"internalError","message":"internal error"})";
    }
    return answer.c_str();
}

}  // namespace

extern "C" {

const char* spaltwerk_calculate(const char* jobText, const char* languageCode, const char* date) {
    return answered([&] { return spaltwerk::web::calculationResult(jobText, languageCode, date); });
}

const char* spaltwerk_read_job(const char* jobText) {
    return answered([&] { return spaltwerk::web::jobFields(jobText); });
}

const char* spaltwerk_version() {
    return answered([] { return spaltwerk::web::versionResult(); });
}

}  // extern "C"
